#pragma once

#include "programming/randomcriteria.h"
#include "programming/randomorders.h"

#include <QDialog>
#include <cstddef>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantrak {

class BusyPointer;
class MessageBoxes;

constexpr const char* kRandTitle = "Random Track Criteria";

// What the load steps read from the main window.
struct RandLoad {
    std::size_t randomTracksCount = 0;
    std::size_t trackListCount = 0;
};

// What OK reads from the main window; set before every showing.
struct RandOpening {
    bool RandomFromSelected = false;
    std::size_t selectedCount = 0;
    int discTracks = 0; // numeric value of the track-count readout
};

// The random criteria dialog Rand: whether tracks may repeat and, if they may, how many
// entries are wanted. It loads once, when it is made; OK and Cancel only hide it, so a
// dialog kept between showings shows the option and count it was left with.
class RandDialog final : public QDialog {
    Q_OBJECT
public:
    RandDialog(const RandLoad& load, MessageBoxes& boxes, BusyPointer& pointer,
        QWidget* mainWindow = nullptr);

    void setOpening(const RandOpening& opening) { m_opening = opening; }

    // The outcome of the last OK or Cancel: RandomCriteriaResult and, when set, RandomCount.
    const CriteriaOutcome& outcome() const { return m_outcome; }

    void Dups_Click();
    void Unique_Click();
    void Desc_Click();
    void MaxCnt_Change();
    void OK_Click();
    void Cancel_Click();
    void Help_Click();

    QRadioButton* Dups = nullptr;
    QRadioButton* Unique = nullptr;
    QLabel* Desc = nullptr;
    QLineEdit* MaxCnt = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* Help = nullptr;

signals:
    // F1 in the dialog, or its Help button: the help file's contents.
    void helpRequested();

public slots:
    // Escape and the window's close button cancel, as the Cancel button does.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void Form_Load(const RandLoad& load, QWidget* mainWindow);

    MessageBoxes& m_boxes;
    BusyPointer& m_pointer;
    RandOpening m_opening;
    CriteriaOutcome m_outcome = CriteriaCancelOutcome();
};

} // namespace vantrak
