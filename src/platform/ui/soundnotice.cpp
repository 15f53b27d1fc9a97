/*
 * Turns a report of failed sound into a line on stderr and a message box. A report is queued to
 * this object's thread, kept as pending text, and shown once both a text and the boxes are there,
 * whichever comes second.
 */
#include "platform/ui/soundnotice.h"

#include "platform/ui/messageboxes.h"

#include <QMetaObject>
#include <cstdio>

namespace vantrak {

SoundProblemNotice::SoundProblemNotice(QObject* parent)
    : QObject(parent)
{
}

QString SoundProblemNotice::messageFor(const QString& reason)
{
    return QStringLiteral("Vantrak cannot play sound: %1.\n\n"
                          "Check that PulseAudio or PipeWire is running in your session "
                          "(\"pactl info\" shows it) and that it has an output device. "
                          "Until then the player goes on without sound; if the sound does not "
                          "come back once the server runs, start Vantrak again.")
        .arg(reason);
}

void SoundProblemNotice::setBoxes(MessageBoxes* boxes)
{
    m_boxes = boxes;
    showPending();
}

void SoundProblemNotice::report(const std::string& reason)
{
    const QString text = QString::fromStdString(reason);
    // The lambda holds its own copy of the text, since the caller's string may be gone when the
    // queued call runs.
    QMetaObject::invokeMethod(
        this, [this, text] { tell(text); }, Qt::QueuedConnection);
}

void SoundProblemNotice::tell(const QString& reason)
{
    std::fprintf(stderr, "vantrak: cannot play sound: %s\n", reason.toLocal8Bit().constData());
    m_pending = messageFor(reason);
    showPending();
}

void SoundProblemNotice::showPending()
{
    if (m_boxes == nullptr || m_pending.isEmpty())
        return;
    // Emptied before show(), so a later call, even one made while the box is up, cannot show the
    // same text twice.
    const QString text = std::exchange(m_pending, {});
    m_boxes->show(text, kMbOk + kMbIconExclamation);
}

} // namespace vantrak
