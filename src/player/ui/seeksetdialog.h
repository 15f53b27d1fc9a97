#pragma once

#include <QDialog>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace vantrak {

// Seek Burst Setting: explains the correction and switches it on or off.
class SeekSet final : public QDialog {
    Q_OBJECT
public:
    // seekBurstChecked: the check mark of the Seek Burst menu item.
    explicit SeekSet(bool seekBurstChecked, QWidget* parent = nullptr);

    // On or off as chosen; nothing after Cancel.
    std::optional<bool> chosen() const { return m_chosen; }

    void BurstOn_Click();
    void BurstOff_Click();
    void Cancel_Click();

    QPlainTextEdit* Text1;
    QPushButton* BurstOn;
    QPushButton* BurstOff;
    QPushButton* Cancel;

private:
    std::optional<bool> m_chosen;
};

extern const char* const kSeekBurstExplanation;

} // namespace vantrak
