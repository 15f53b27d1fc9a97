#pragma once

#include "platform/cdwrapper.h"
#include "player/transportrules.h"

#include <QWidget>
#include <array>
#include <functional>

class QPushButton;
class QTimer;

namespace vantrak {

class CdDevice;
class ControlWrites;

// The device control `Sound`: the CD device together with its bar of nine transport buttons
// (Back, Step and Record stay hidden) and its two events, the status update and the
// completion notification.
//
// A button press first raises the button's click handler with a veto flag that is false; when
// the handler leaves it false, the bar then performs the button's own action on the device
// (previous or next track, play, stop, eject). After its own eject it raises EjectDone.
class SoundBar final : public QWidget, public TransportButtons {
    Q_OBJECT
public:
    enum class Button { Prev, Next, Play, Pause, Back, Step, Stop, Record, Eject };
    static constexpr int kButtonCount = 9;

    SoundBar(CdDevice& device, ControlWrites& writes, QWidget* parent = nullptr);

    CdDevice& device() { return m_device; }

    // The open sequence: hides Back, Step and Record, opens the device in TMSF and starts the
    // status updates.
    void Open();

    void SetTransportButtons(
        bool prev, bool next, bool play, bool pause, bool stop, bool eject) override;
    void SetTransportButtons(const TransportSet& set);
    TransportSet transportButtons() const;
    bool anyTransportEnabled() const;
    void setButtonEnabled(Button button, bool enabled);
    QPushButton* button(Button button) const;

    // Milliseconds between status updates, on the device and on the event's timer.
    void setUpdateInterval(int ms);
    int updateInterval() const;

    // Presses a button as the user does: handler, then the button's own action unless vetoed.
    void press(Button button);

    using ClickHandler = std::function<void(bool& cancel)>;
    ClickHandler PrevClick, NextClick, PlayClick, PauseClick, StopClick, EjectClick;
    std::function<void()> EjectDone;
    std::function<void()> StatusUpdate;
    std::function<void()> Done;

private:
    void performOwnAction(Button button);
    ClickHandler& handlerOf(Button button);

    CdDevice& m_device;
    ControlWrites& m_writes;
    std::array<QPushButton*, kButtonCount> m_buttons {};
    QTimer* m_statusTimer;
};

} // namespace vantrak
