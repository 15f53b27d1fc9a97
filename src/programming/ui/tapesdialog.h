#pragma once

#include "programming/fittotape.h"
#include "programming/selectionmodes.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QRadioButton;

namespace vantrak {

class BusyPointer;

// The tape-length dialog Tapes: shows the measured list's total and offers the three tape
// lengths, starting from the one chosen before (none checked when there is none).
class TapesDialog final : public QDialog {
    Q_OBJECT
public:
    // option names the list measured; totalSeconds is its list total.
    TapesDialog(std::optional<TapeLength> current, SelectionOption option, long totalSeconds,
        BusyPointer& pointer, QWidget* mainWindow = nullptr);

    // The length chosen with OK; none after Cancel, or when no option was chosen.
    std::optional<TapeLength> chosenLength() const { return m_chosen; }

    void OK_Click();
    void Cancel_Click();

    QRadioButton* Thirty = nullptr;
    QRadioButton* FortyFive = nullptr;
    QRadioButton* Sixty = nullptr;
    QLabel* Heading = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

private:
    void createControls();
    void Form_Load(std::optional<TapeLength> current, SelectionOption option, long totalSeconds,
        QWidget* mainWindow);
    QRadioButton* optionFor(TapeLength length) const;

    BusyPointer& m_pointer;
    std::optional<TapeLength> m_chosen;
};

} // namespace vantrak
