/*
 * Joins the CD device to a row of push buttons and passes the device's events on to the program. A
 * click goes through press, which asks the program's handler first and then, unless vetoed, lets
 * performOwnAction command the device. Status updates come from a timer and completion from the
 * device's notification; both end in std::function members that may be empty. Which buttons are
 * enabled is decided outside and written through ControlWrites. Open has to run before the first
 * status update can come, as it starts the timer.
 */
#include "player/ui/soundbar.h"

#include "platform/cddevice.h"
#include "platform/ui/controlname.h"
#include "platform/ui/twips.h"
#include "player/ui/controlwrites.h"
#include "player/ui/pictures.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

namespace vantrak {

namespace {

struct ButtonLook {
    const char* name;
    const char* accessibleName;
    const char* picture;
};

// The rows must stay in the order of the Button enum: the constructor casts the row number to a
// Button, and button() indexes by the same number. Row 4, for example, is Button::Back; swapping
// two rows would give a picture the action of its neighbour.
constexpr std::array<ButtonLook, SoundBar::kButtonCount> kLooks { {
    { "Prev", "Previous track", "sound-prev" },
    { "Next", "Next track", "sound-next" },
    { "Play", "Play", "sound-play" },
    { "Pause", "Pause", "sound-pause" },
    { "Back", "Step back", "sound-back" },
    { "Step", "Step forward", "sound-step" },
    { "Stop", "Stop", "sound-stop" },
    { "Record", "Record", "sound-record" },
    { "Eject", "Eject", "sound-eject" },
} };

// Sizes are in twips, 1440 to the inch. At 96 dpi a pixel is 15 twips, which makes a button 44 by
// 36 pixels and its icon 20 pixels square.
constexpr double kButtonWidthTwips = 660;
constexpr double kButtonHeightTwips = 540;
constexpr double kIconTwips = 300;

std::size_t indexOf(SoundBar::Button button)
{
    return static_cast<std::size_t>(button);
}

} // namespace

SoundBar::SoundBar(CdDevice& device, ControlWrites& writes, QWidget* parent)
    : QWidget(parent)
    , m_device(device)
    , m_writes(writes)
    , m_statusTimer(new QTimer(this))
{
    nameControl(this, "Sound");
    setAccessibleName("Transport");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const int iconPixels = twipsToPixels(kIconTwips);
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        auto* b = new QPushButton(this);
        nameControl(b, kLooks[i].name);
        b->setAccessibleName(kLooks[i].accessibleName);
        b->setToolTip(kLooks[i].accessibleName);
        b->setIcon(pictureIcon(kLooks[i].picture));
        b->setIconSize(QSize(iconPixels, iconPixels));
        b->setFixedSize(twipsToPixels(kButtonWidthTwips), twipsToPixels(kButtonHeightTwips));
        // Tab reaches the button, but a mouse click leaves the focus where it was.
        b->setFocusPolicy(Qt::TabFocus);
        const auto which = static_cast<Button>(i);
        connect(b, &QPushButton::clicked, this, [this, which] { press(which); });
        layout->addWidget(b);
        m_buttons[i] = b;
    }
    m_statusTimer->setObjectName("SoundStatusUpdate");
    // Starts from the device's own interval, so the two agree from the beginning; the timer itself
    // stays idle until Open.
    m_statusTimer->setInterval(m_device.UpdateInterval());
    connect(m_statusTimer, &QTimer::timeout, this, [this] {
        if (StatusUpdate)
            StatusUpdate();
    });
    // The callbacks are looked up when the event comes, so the program may assign Done and
    // StatusUpdate after construction. The device's handler holds this bar's pointer, so the bar
    // has to outlive the notifications.
    m_device.onNotify = [this] {
        if (Done)
            Done();
    };
}

void SoundBar::Open()
{
    // The bar never changes button states by itself; the program manages all six.
    m_device.setWait(false);
    // A hidden widget takes no room in the box layout, so the remaining six buttons close up.
    m_writes.setVisible(button(Button::Record), false);
    m_writes.setVisible(button(Button::Step), false);
    m_writes.setVisible(button(Button::Back), false);
    m_device.setNotify(false);
    m_device.Command(DeviceCommand::Open);
    m_device.setTimeFormat(kTimeFormatTmsf);
    m_statusTimer->start();
}

void SoundBar::SetTransportButtons(
    bool prev, bool next, bool play, bool pause, bool stop, bool eject)
{
    setButtonEnabled(Button::Prev, prev);
    setButtonEnabled(Button::Next, next);
    setButtonEnabled(Button::Play, play);
    setButtonEnabled(Button::Pause, pause);
    setButtonEnabled(Button::Stop, stop);
    setButtonEnabled(Button::Eject, eject);
}

void SoundBar::SetTransportButtons(const TransportSet& set)
{
    SetTransportButtons(set.prev, set.next, set.play, set.pause, set.stop, set.eject);
}

// isEnabled() is also false while a parent is disabled, so with the whole bar disabled the six
// read as off whatever was set on each. The order of the braces must match the fields of
// TransportSet.
TransportSet SoundBar::transportButtons() const
{
    const auto on = [this](Button b) { return button(b)->isEnabled(); };
    return { on(Button::Prev), on(Button::Next), on(Button::Play), on(Button::Pause),
        on(Button::Stop), on(Button::Eject) };
}

bool SoundBar::anyTransportEnabled() const
{
    return transportButtons() != kButtonsOff;
}

void SoundBar::setButtonEnabled(Button which, bool enabled)
{
    m_writes.setEnabled(button(which), enabled);
}

QPushButton* SoundBar::button(Button which) const
{
    return m_buttons[indexOf(which)];
}

// Both must change together, since updateInterval() reads only the timer. On a running timer the
// new interval starts afresh, so the next update comes a full ms later.
void SoundBar::setUpdateInterval(int ms)
{
    m_device.setUpdateInterval(ms);
    m_statusTimer->setInterval(ms);
}

int SoundBar::updateInterval() const
{
    return m_statusTimer->interval();
}

// The default case serves Eject alone, because press turns Back, Step and Record away before it
// asks. A reference is returned so that the caller can test for an empty handler without copying
// it.
SoundBar::ClickHandler& SoundBar::handlerOf(Button which)
{
    switch (which) {
    case Button::Prev:
        return PrevClick;
    case Button::Next:
        return NextClick;
    case Button::Play:
        return PlayClick;
    case Button::Pause:
        return PauseClick;
    case Button::Stop:
        return StopClick;
    default:
        return EjectClick;
    }
}

// The enabled state is not tested here: Qt sends no click from a disabled button, but a direct
// call goes through regardless.
void SoundBar::press(Button which)
{
    // The hidden buttons are never pressed.
    if (which == Button::Back || which == Button::Step || which == Button::Record)
        return;
    // Stays false when no handler is set, so the button then simply does its own action.
    bool cancel = false;
    if (auto& handler = handlerOf(which))
        handler(cancel);
    if (!cancel)
        performOwnAction(which);
}

void SoundBar::performOwnAction(Button which)
{
    switch (which) {
    case Button::Prev:
        m_device.PrevAction();
        break;
    case Button::Next:
        m_device.NextAction();
        break;
    case Button::Play:
        m_device.Command(DeviceCommand::Play);
        break;
    // Both send the same stop to the device; what sets Pause apart from Stop has to come from
    // their click handlers.
    case Button::Pause:
    case Button::Stop:
        m_device.Command(DeviceCommand::Stop);
        break;
    case Button::Eject:
        m_device.Command(DeviceCommand::Eject);
        if (EjectDone)
            EjectDone();
        break;
    default:
        break;
    }
}

} // namespace vantrak
