// The selection area Frame1: the three track lists, the four mode options and the buttons and
// boxes that belong to them; opening and closing it, the tape length caption and the hand-over
// to the next programme entry.

#include "platform/cddevice.h"
#include "platform/cdwrapper.h"
#include "platform/ui/colors.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picturestrip.h"
#include "platform/ui/twips.h"
#include "player/readoutrules.h"
#include "player/ui/controlsetup.h"
#include "player/ui/music.h"
#include "player/ui/musiclayout.h"
#include "player/ui/pictures.h"
#include "programming/fittotape.h"
#include "programming/tracklines.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

namespace vantrak {

namespace {

// Names and places a new control and hands back the same pointer with its own type, so a member
// can be created, set up and assigned in one statement. Ownership stays with the Qt parent given
// to the widget's constructor.
template <typename Widget> Widget* control(Widget* widget, const char* name, const TwipsRect& rect)
{
    nameControl(widget, name);
    place(widget, rect);
    return widget;
}

// Builds one track list with the look the three lists share. The font, wrapping and scroll
// settings belong together: columns need the fixed pitch, and wrapping makes sideways scrolling
// needless.
QListWidget* trackList(
    QWidget* parent, const char* name, const char* accessibleName, const TwipsRect& rect)
{
    auto* list = control(new QListWidget(parent), name, rect);
    list->setAccessibleName(QString::fromLatin1(accessibleName));
    // Track lines are laid out in columns, so the lengths line up only in a fixed-pitch face.
    const QFont font = fixedPitchFont(9);
    list->setFont(font);
    // A line with a long title wraps inside the list, so the whole title shows in the width
    // the panel gives the list, rather than being cut at its edge.
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lays the lines out again when the list changes size, so the wrapping fits the new width.
    list->setResizeMode(QListView::Adjust);
    return list;
}

} // namespace

void Music::createSelectionArea(QWidget* panel)
{
    Frame1 = control(new QGroupBox("Track Selection:", panel), "Frame1", layout::Frame1);
    // Hidden until OpenSelectionWindow shows it. Showing the frame also shows its children, except
    // those hidden explicitly, which is why several controls below get a hide() of their own.
    Frame1->hide();

    TL = control(new QLabel("Available Tracks:", Frame1), "TL", layout::TL);
    TrackList = trackList(Frame1, "TrackList", "Available tracks", layout::TrackList);
    S = control(new QLabel("Selected Tracks:", Frame1), "S", layout::S);
    Selected = trackList(Frame1, "Selected", "Selected tracks", layout::Selected);
    // Takes the same rectangle as Selected, so the two lists lie on top of each other and one of
    // them has to be hidden at a time.
    RandomTracks = trackList(Frame1, "RandomTracks", "Random track order", layout::Selected);
    RandomTracks->hide();

    CompletelyRandom = control(new QPushButton("Co&mpletely Random", Frame1), "CompletelyRandom",
        layout::CompletelyRandom);
    Reverse = control(new QPushButton("Re&verse Track Order", Frame1), "Reverse", layout::Reverse);
    JumbleSelect = control(
        new QPushButton("Jum&ble Selected", Frame1), "JumbleSelect", layout::JumbleSelect);
    RevSelect
        = control(new QPushButton("Reverse &All Selected", Frame1), "RevSelect", layout::RevSelect);
    // Hidden and disabled are separate states in Qt, so bringing one of these buttons into use
    // takes both showing and enabling it.
    for (auto* b : { CompletelyRandom, Reverse, JumbleSelect, RevSelect }) {
        b->hide();
        b->setEnabled(false);
    }

    Label1 = control(new QLabel("From Track:", Frame1), "Label1", layout::Label1);
    FromTrack = control(new QLineEdit("1", Frame1), "FromTrack", layout::FromTrack);
    FromTrack->setAccessibleName("From Track:");
    Label2 = control(new QLabel("To Track:", Frame1), "Label2", layout::Label2);
    ToTrack = control(new QLineEdit("1", Frame1), "ToTrack", layout::ToTrack);
    ToTrack->setAccessibleName("To Track:");
    // The list type is spelled out because labels and edit fields have different pointer types,
    // from which the loop could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*> { Label1, FromTrack, Label2, ToTrack })
        w->hide();

    SelectAll = control(new QRadioButton("Selec&t All", Frame1), "SelectAll", layout::SelectAll);
    Specific
        = control(new QRadioButton("&Specific Selections", Frame1), "Specific", layout::Specific);
    TrackRange = control(new QRadioButton("&Range", Frame1), "TrackRange", layout::TrackRange);
    Random = control(new QRadioButton("Ran&dom", Frame1), "Random", layout::Random);
    // The group makes the four modes exclude each other. None is checked here, so the area starts
    // without a mode until other code selects one.
    auto* modes = new QButtonGroup(Frame1);
    for (auto* option : { SelectAll, Specific, TrackRange, Random })
        modes->addButton(option);

    PlaySelected = control(
        new QPushButton("&Play Specific Tracks", Frame1), "PlaySelected", layout::PlaySelected);

    FitToTape = control(new QFrame(Frame1), "FitToTape", layout::FitToTape);
    FitToTape->setAccessibleName("Fit to tape");
    FitToTape->setFrameShape(QFrame::StyledPanel);
    // A child of FitToTape, not of Frame1, so its geometry counts from that inner frame's corner.
    // It fills the frame's rectangle, which is right only because the frame has been placed
    // already; no layout adjusts it later.
    FitCap = nameControl(new QLabel(FitToTape), "FitCap");
    FitCap->setGeometry(FitToTape->rect());
    FitCap->setAlignment(Qt::AlignCenter);
    // Qt offers the buddy mnemonic for plain text labels only, and this also keeps a caption from
    // being taken for rich text.
    FitCap->setTextFormat(Qt::PlainText);
    TapeLength = control(new QPushButton("Lengt&h", Frame1), "TapeLength", layout::TapeLength);
    // The caption's mnemonic leads to the tape length button.
    FitCap->setBuddy(TapeLength);

    TotalCaption = control(new QLabel("Total Time:", Frame1), "TotalCaption", layout::TotalCaption);
    // The model and the label start from the same text, so they agree before the first total is
    // worked out.
    m_model.setTotalTime(kZeroTime);
    TotalTime = control(new QLabel(kZeroTime, Frame1), "TotalTime", layout::TotalTime);
    TotalTime->setAlignment(Qt::AlignCenter);
    // A QLabel does not fill its background from the palette unless asked to.
    TotalTime->setAutoFillBackground(true);
    QFont totalFont = fontByFaceName("Arial", 12);
    totalFont.setBold(true);
    TotalTime->setFont(totalFont);
    m_writes.setBackColor(TotalTime, kBlack);
    m_writes.setForeColor(TotalTime, kYellow);

    CD = nameControl(new PictureControl(Frame1), "CD");
    // A picture carries no text for a screen reader, so the tooltip's wording serves as the
    // accessible name too.
    CD->setAccessibleName("Load this CD's programmed tracks");
    CD->setToolTip("Load this CD's programmed tracks");
    CD->setStrip(singlePicture("cd"));
    CD->setPicture(0);
    place(CD, layout::CD);
    Flush = control(new QPushButton("F&lush", Frame1), "Flush", layout::Flush);
    Save = control(new QPushButton("&Catalog", Frame1), "Save", layout::Save);
}

// Opens the selection area and makes the window taller to fit it. While the window is minimised
// its height is left alone, but the flag, the frame and the menu items still change.
void Music::OpenSelectionWindow()
{
    // The new height is a multiple of the present one, so the flag must stop a second opening from
    // growing it again. With a factor of 2, say, 300 pixels would become 600 and then 1200.
    if (!isMinimised() && !m_options.SelectionExpanded)
        setFixedHeight(static_cast<int>(std::lround(height() * layout::kExpandFactor)));
    m_options.SelectionExpanded = true;
    m_writes.setVisible(Frame1, true);
    m_writes.setEnabled(menus.DoSelect, false);
    m_writes.setEnabled(menus.DoHide, true);
}

// Undoes OpenSelectionWindow, with the two menu items swapped so that just the possible action is
// offered.
void Music::HideSelectionWindow()
{
    // Returns to the stored collapsed height, kept in twips, instead of dividing the present one,
    // so rounding cannot add up over repeated opening and closing. The flag is tested before it is
    // cleared below.
    if (!isMinimised() && m_options.SelectionExpanded)
        setFixedHeight(twipsToPixels(m_options.CollapsedHeight));
    m_options.SelectionExpanded = false;
    m_writes.setVisible(Frame1, false);
    m_writes.setEnabled(menus.DoSelect, true);
    m_writes.setEnabled(menus.DoHide, false);
}

// Choices count from 1: 1 is Thirty, 2 is FortyFive and 3 is Sixty. A number outside that range,
// such as 0 or 4, falls back to FortyFive.
void Music::SetTapeLength(int choice)
{
    using Tape = vantrak::TapeLength; // not the button of the same name
    constexpr Tape kChoices[] = { Tape::Thirty, Tape::FortyFive, Tape::Sixty };
    // The range is checked before the array is indexed, so choice - 1 stays within 0 to 2.
    const Tape length = choice >= 1 && choice <= 3 ? kChoices[choice - 1] : Tape::FortyFive;
    ShowTapeLength(m_writes, m_programme, FitCap, length);
}

} // namespace vantrak
