#pragma once

#include <QObject>
#include <QString>
#include <string>

namespace vantrak {

class MessageBoxes;

// Tells the user, in a message box and on stderr, that the sound cannot be played and why.
// Lives on the window's thread; the drive's thread reports through report().
class SoundProblemNotice final : public QObject {
public:
    explicit SoundProblemNotice(QObject* parent = nullptr);

    // The boxes to show the message with; a report that came before them is shown now.
    void setBoxes(MessageBoxes* boxes);
    // From any thread: the message is shown on the window's thread, after what it is doing.
    void report(const std::string& reason);

    // "Vantrak cannot play sound: <reason>." and what to check.
    static QString messageFor(const QString& reason);

private:
    void tell(const QString& reason);
    void showPending();

    MessageBoxes* m_boxes = nullptr;
    QString m_pending; // told on stderr, waiting for a window to show it in
};

} // namespace vantrak
