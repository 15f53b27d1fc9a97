#pragma once

#include "player/sensitivity.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QScrollBar;

namespace vantrak {

// Player Timer Sensitivity: the Timer1 interval on scroll1 and the device's status update
// interval on Scroll2, each with its percentage, and the three preset pairs.
class Sens final : public QDialog {
    Q_OBJECT
public:
    // The intervals now in force; one outside its bar's range opens at the nearest end.
    explicit Sens(SensitivityPair current, QWidget* parent = nullptr);

    // The pair chosen with OK; nothing after Cancel.
    std::optional<SensitivityPair> chosen() const { return m_chosen; }

    void scroll1_Change();
    void Scroll2_Change();
    void High_Click();
    void Medium_Click();
    void Low_Click();
    void Help_Click();
    void Cancel_Click();
    void OK_Click();

    QLabel* TimingCaption;
    QScrollBar* scroll1;
    QLabel* PC;
    QLabel* UpdatingCaption;
    QScrollBar* Scroll2;
    QLabel* PC2;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* High;
    QPushButton* Medium;
    QPushButton* Low;
    QPushButton* Help;
    QPushButton* Cancel;
    QPushButton* OK;

private:
    void setBars(SensitivityPair pair);

    std::optional<SensitivityPair> m_chosen;
};

} // namespace vantrak
