#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantrak {

// Scan Lock Interval: the length of one scan step, as one of three presets or as a number
// of seconds typed into OtherTime.
class Scan final : public QDialog {
    Q_OBJECT
public:
    explicit Scan(std::int32_t intervalMs, QWidget* parent = nullptr);

    // The interval chosen with OK, in ms; nothing after Cancel.
    std::optional<std::int32_t> chosenInterval() const { return m_chosen; }

    void One_Click();
    void Three_Click();
    void Five_Click();
    void Other_Click();
    void OtherTime_GotFocus();
    void OK_Click();
    void Cancel_Click();
    void Help_Click();

    QRadioButton* One;
    QRadioButton* Three;
    QRadioButton* Five;
    QRadioButton* Other;
    QLabel* Label1;
    QLineEdit* OtherTime;
    QPushButton* OK;
    QPushButton* Cancel;
    QPushButton* Help;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showOtherTime(bool visible);

    std::optional<std::int32_t> m_chosen;
};

} // namespace vantrak
