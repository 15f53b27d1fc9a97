#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vantrak {

class MessageBoxes;

// Change Track: asks for the track to go to. OK with a track outside 1 to the number the main
// window's track-count readout shows is refused with a message and the dialog stays open; an
// accepted track is the dialog's result, and the caller positions the disc.
class ChgTrack final : public QDialog {
    Q_OBJECT
public:
    ChgTrack(int goToTrackNumber, const QString& readOutText, MessageBoxes& boxes,
        QWidget* parent = nullptr);

    // The track chosen with OK; nothing after Cancel.
    std::optional<int> chosenTrack() const { return m_track; }

    void OK_Click();
    void Cancel_Click();

    QLabel* Label1;
    QLineEdit* Where;
    QPushButton* OK;
    QPushButton* Cancel;

private:
    void showWhere(const QString& text);

    QString m_readOutText;
    MessageBoxes& m_boxes;
    std::optional<int> m_track;
};

} // namespace vantrak
