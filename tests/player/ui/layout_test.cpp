#include "platform/ui/drawingsurface.h"
#include "platform/ui/twips.h"
#include "player/ui/musicfixture.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>

namespace vantrak {
namespace {

// A track line with a title of 40 characters, the longest a catalogue holds, shows whole in the
// Available Tracks list: it wraps within the list's width instead of running past its edge.
TEST_F(MusicTest, AFortyCharacterTitleShowsWholeInTheTrackList)
{
    startWithDisc();
    music->menus.DoSelect->trigger();
    QApplication::processEvents();
    const QString title = QStringLiteral("The Longest Title A Catalogue Line Holds");
    ASSERT_EQ(title.size(), 40);
    const QString line = QStringLiteral("1   (03:20) ") + title;
    auto* item = music->TrackList->item(0);
    item->setText(line);
    QApplication::processEvents();

    const QRect shown = music->TrackList->visualItemRect(item);
    const int available = music->TrackList->viewport()->width();
    EXPECT_LE(shown.right(), available) << "the line runs past the list's edge";
    const QFontMetrics metrics(music->TrackList->font());
    const QRect needed
        = metrics.boundingRect(QRect(0, 0, available - 8, 10'000), Qt::TextWordWrap, line);
    EXPECT_GE(shown.height(), needed.height()) << "the wrapped line is cut";
    EXPECT_GT(needed.height(), metrics.height()) << "the fixture's line should need wrapping";
}

// Dropped, the locator leaves the GoTo and selection buttons and the volume picture free, and
// its close button is a proper target.
TEST_F(MusicTest, TheDroppedLocatorLeavesItsNeighboursInSight)
{
    startWithDisc();
    music->locator().DoDrop_Click();
    ASSERT_TRUE(music->player().LocatorDropped);
    const QRect locator = music->Slider->geometry();
    for (QWidget* neighbour :
        std::initializer_list<QWidget*> { music->GoToIt, music->DropDown, music->Volume }) {
        SCOPED_TRACE(neighbour->objectName().toStdString());
        EXPECT_FALSE(locator.intersects(neighbour->geometry()));
    }
    const QSize close = music->SliderClose->size();
    EXPECT_GE(close.width(), 24);
    EXPECT_GE(close.height(), 24);
    EXPECT_TRUE(locator.contains(music->SliderClose->geometry().translated(locator.topLeft())));
}

} // namespace
} // namespace vantrak
