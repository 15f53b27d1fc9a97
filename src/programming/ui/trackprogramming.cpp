/*
 * Connects the programming controls to four groups of handlers: selection, play sequence, random
 * orders and tape fit. The groups are constructed with a reference to m_controls before it has
 * been filled, and wire() fills it later, so wire() has to run before a handler uses a control.
 * Widgets without a click signal go through an event filter, and options go through toggled(), so
 * that a change made by the program counts as well.
 */
#include "programming/ui/trackprogramming.h"

#include "platform/ui/dialogsupport.h"
#include "platform/ui/services.h"
#include "player/playermodel.h"
#include "player/ui/controlwrites.h"
#include "player/ui/selectionareahost.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vantrak {

namespace {

// A click on a label or a frame, which have no click signal of their own.
class ClickFilter final : public QObject {
public:
    // The target becomes the filter's parent and deletes it, which is why wire() can create
    // filters without keeping the pointers.
    ClickFilter(QWidget* target, std::function<void()> onClick)
        : QObject(target)
        , m_onClick(std::move(onClick))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Taken here, so a click on the caption is not also a click on the frame behind it.
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        // Other events return false and go on to the widget as usual. The handler runs on the
        // release, whichever mouse button it was.
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        m_onClick();
        return true;
    }

private:
    std::function<void()> m_onClick;
};

// An option's click handler runs when it becomes selected, by the user or by the program.
void onChosen(QRadioButton* option, QObject* context, std::function<void()> handler)
{
    // toggled() reports both directions. When the choice moves from Specific to Random, Specific
    // reports false and is dropped here, so only the handler of Random runs. Checking an option
    // that is already checked emits nothing.
    QObject::connect(option, &QRadioButton::toggled, context, [handler](bool checked) {
        if (checked)
            handler();
    });
}

void onDoubleClick(QListWidget* list, QObject* context, std::function<void()> handler)
{
    QObject::connect(list, &QListWidget::itemDoubleClicked, context, [list, handler](auto* item) {
        // The first click of the two highlighted the entry under the pointer.
        list->setCurrentItem(item);
        // The handler is given no item, so the current entry set above is how it can tell which
        // one was meant.
        handler();
    });
}

} // namespace

// Members are built in the order the header declares them: m_controls before the groups that refer
// to it, and m_selection before m_sequencer, which takes it. Moving the declarations would break
// this.
TrackProgramming::TrackProgramming(PlayerPanel& panel, PlayerModel& model, CdDevice& device,
    ControlWrites& writes, const Services& services, Transport& transport, SelectionAreaHost& host,
    QWidget* mainWindow)
    : m_writes(writes)
    , m_mainWindow(mainWindow)
    , m_selection(m_controls, model.programme, writes, services.boxes)
    , m_sequencer(
          m_controls, model, device, writes, services.boxes, panel, host, m_selection, transport)
    , m_randomOrders(m_controls, model, device, writes, services, mainWindow)
    , m_tapeFit(m_controls, model.programme, writes, services, mainWindow)
{
}

void TrackProgramming::wire(const ProgrammingControls& controls)
{
    // Assigning into the existing object lets the groups see the controls through the reference
    // they already hold. Call this once: a second call would add a second set of connections, and
    // the connected handlers would run twice for one signal.
    m_controls = controls;
    const ProgrammingControls& c = m_controls;
    // The main window is the context because this class is not a QObject. The connections last as
    // long as that window and their lambdas capture this, so this object must live until the
    // controls have stopped sending signals.
    QObject* context = m_mainWindow;
    onChosen(c.Specific, context, [this] { m_selection.Specific_Click(); });
    onChosen(c.TrackRange, context, [this] { m_selection.TrackRange_Click(); });
    onChosen(c.Random, context, [this] { m_selection.Random_Click(); });
    onChosen(c.SelectAll, context, [this] { m_selection.SelectAll_Click(); });
    onDoubleClick(c.TrackList, context, [this] { m_selection.TrackList_DblClick(); });
    onDoubleClick(c.Selected, context, [this] { m_selection.Selected_DblClick(); });
    onDoubleClick(c.RandomTracks, context, [this] { m_selection.RandomTracks_DblClick(); });
    new SelectAllOnFocus(c.FromTrack);
    new SelectAllOnFocus(c.ToTrack);

    QObject::connect(c.PlaySelected, &QPushButton::clicked, context,
        [this] { m_sequencer.PlaySelected_Click(); });
    QObject::connect(
        c.DoPlay, &QAction::triggered, context, [this] { m_sequencer.DoPlay_Click(); });
    QObject::connect(
        c.DoPlayRandom, &QAction::triggered, context, [this] { m_sequencer.DoPlayRandom_Click(); });
    // Enabled after their signals are connected, so a menu choice made from now on finds its
    // handler.
    m_writes.setEnabled(c.DoPlay, true);
    m_writes.setEnabled(c.DoPlayRandom, true);

    QObject::connect(c.CompletelyRandom, &QPushButton::clicked, context,
        [this] { m_randomOrders.CompletelyRandom_Click(); });
    QObject::connect(c.JumbleSelect, &QPushButton::clicked, context,
        [this] { m_randomOrders.JumbleSelect_Click(); });
    QObject::connect(
        c.Reverse, &QPushButton::clicked, context, [this] { m_randomOrders.Reverse_Click(); });
    QObject::connect(
        c.RevSelect, &QPushButton::clicked, context, [this] { m_randomOrders.RevSelect_Click(); });

    // FitCap_Click calls FitToTape_Click, so both areas lead to the same message.
    new ClickFilter(c.FitToTape, [this] { m_tapeFit.FitToTape_Click(); });
    new ClickFilter(c.FitCap, [this] { m_tapeFit.FitCap_Click(); });
    QObject::connect(
        c.TapeLength, &QPushButton::clicked, context, [this] { m_tapeFit.TapeLength_Click(); });
}

} // namespace vantrak
