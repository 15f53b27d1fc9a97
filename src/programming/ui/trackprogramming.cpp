#include "programming/ui/trackprogramming.h"

#include "platform/ui/dialogsupport.h"
#include "player/ui/music.h"

#include <QAction>
#include <QEvent>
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
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        m_onClick();
        return true;
    }

private:
    std::function<void()> m_onClick;
};

// An option's click handler runs when it becomes selected, by the user or by the program.
void onChosen(QRadioButton* option, Music& music, std::function<void()> handler)
{
    QObject::connect(option, &QRadioButton::toggled, &music, [handler](bool checked) {
        if (checked)
            handler();
    });
}

void onDoubleClick(QListWidget* list, Music& music, std::function<void()> handler)
{
    QObject::connect(list, &QListWidget::itemDoubleClicked, &music, [list, handler](auto* item) {
        // The first click of the two highlighted the entry under the pointer.
        list->setCurrentItem(item);
        handler();
    });
}

} // namespace

TrackProgramming::TrackProgramming(Music& music)
    : m_music(music)
    , m_selection(music)
    , m_sequencer(music)
    , m_randomOrders(music)
    , m_tapeFit(music)
{
}

void TrackProgramming::wire()
{
    Music& m = m_music;
    onChosen(m.Specific, m, [this] { m_selection.Specific_Click(); });
    onChosen(m.TrackRange, m, [this] { m_selection.TrackRange_Click(); });
    onChosen(m.Random, m, [this] { m_selection.Random_Click(); });
    onChosen(m.SelectAll, m, [this] { m_selection.SelectAll_Click(); });
    onDoubleClick(m.TrackList, m, [this] { m_selection.TrackList_DblClick(); });
    onDoubleClick(m.Selected, m, [this] { m_selection.Selected_DblClick(); });
    onDoubleClick(m.RandomTracks, m, [this] { m_selection.RandomTracks_DblClick(); });
    new SelectAllOnFocus(m.FromTrack);
    new SelectAllOnFocus(m.ToTrack);

    QObject::connect(
        m.PlaySelected, &QPushButton::clicked, &m, [this] { m_sequencer.PlaySelected_Click(); });
    QObject::connect(
        m.menus.DoPlay, &QAction::triggered, &m, [this] { m_sequencer.DoPlay_Click(); });
    QObject::connect(m.menus.DoPlayRandom, &QAction::triggered, &m,
        [this] { m_sequencer.DoPlayRandom_Click(); });
    m.writes().setEnabled(m.menus.DoPlay, true);
    m.writes().setEnabled(m.menus.DoPlayRandom, true);

    QObject::connect(m.CompletelyRandom, &QPushButton::clicked, &m,
        [this] { m_randomOrders.CompletelyRandom_Click(); });
    QObject::connect(
        m.JumbleSelect, &QPushButton::clicked, &m, [this] { m_randomOrders.JumbleSelect_Click(); });
    QObject::connect(
        m.Reverse, &QPushButton::clicked, &m, [this] { m_randomOrders.Reverse_Click(); });
    QObject::connect(
        m.RevSelect, &QPushButton::clicked, &m, [this] { m_randomOrders.RevSelect_Click(); });

    new ClickFilter(m.FitToTape, [this] { m_tapeFit.FitToTape_Click(); });
    new ClickFilter(m.FitCap, [this] { m_tapeFit.FitCap_Click(); });
    QObject::connect(
        m.TapeLength, &QPushButton::clicked, &m, [this] { m_tapeFit.TapeLength_Click(); });
}

} // namespace vantrak
