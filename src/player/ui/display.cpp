// The display panel Picture6 with its readouts and pictures, and the transport row below it.

#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/fonts.h"
#include "platform/ui/picturestrip.h"
#include "player/readoutrules.h"
#include "player/ui/controlsetup.h"
#include "player/ui/music.h"
#include "player/ui/pictures.h"
#include "player/ui/soundbar.h"

#include <QLabel>
#include <QPushButton>

namespace vantrak {

namespace {

constexpr double kLabelPoints = 8;
constexpr double kTitlePoints = 13;
constexpr double kLinePoints = 10;
constexpr std::uint32_t kCaptionColor = 0xB0B0B0; // light grey legends on the black display

// Builds a centred value field. It sets no font, unlike legend and line; m_appearance is handed
// these labels at the end of createDisplay.
QLabel* readout(QWidget* parent, const char* name, const TwipsRect& rect, const QString& text)
{
    auto* label = nameControl(new QLabel(text, parent), name);
    place(label, rect);
    label->setAlignment(Qt::AlignCenter);
    // Without this a child label leaves its background unpainted and the panel shows through
    // behind the text.
    label->setAutoFillBackground(true);
    return label;
}

QLabel* legend(QWidget* parent, const char* name, const TwipsRect& rect, const char* text)
{
    auto* label = nameControl(new QLabel(QString::fromLatin1(text), parent), name);
    place(label, rect);
    label->setFont(fontByFaceName("Arial", kLabelPoints));
    return label;
}

QLabel* line(QWidget* parent, const char* name, const TwipsRect& rect, double points, bool bold)
{
    auto* label = nameControl(new QLabel(parent), name);
    place(label, rect);
    QFont font = fontByFaceName("Arial", points);
    // setFont copies the font, so bold has to be set before that call.
    font.setBold(bold);
    label->setFont(font);
    // QLabel guesses the format by default; plain text makes a title that looks like HTML appear
    // as typed.
    label->setTextFormat(Qt::PlainText);
    return label;
}

PictureControl* picture(QWidget* parent, const char* name, const char* accessibleName,
    const TwipsRect& rect, PictureStrip strip, int cell)
{
    auto* control = nameControl(new PictureControl(parent), name);
    control->setAccessibleName(QString::fromLatin1(accessibleName));
    control->setToolTip(QString::fromLatin1(accessibleName));
    control->setStrip(std::move(strip));
    control->setPicture(cell);
    place(control, rect);
    return control;
}

} // namespace

// Builds the panel from the outside in: Picture6 comes first because it is the parent of what
// follows, and m_locator and m_appearance get their pointers only when the controls they work on
// exist. As children of Picture6 or its descendants, the controls are deleted with it by Qt.
void Music::createDisplay(QWidget* panel)
{
    Picture6 = nameControl(new DrawingSurface(panel), "Picture6");
    Picture6->setAccessibleName("Display");
    place(Picture6, layout::Picture6);
    Picture6->setBackColor(kBlack);
    Picture6->setForeColor(kCaptionColor);
    Picture6->setDrawFont(fontByFaceName("Arial", kLabelPoints));

    // The model starts with the same constants the three labels below are built with, so model and
    // display agree before the first tick.
    m_model.setReadOut(kNoTracks);
    m_model.setCurrentTrack(kNoTracks);
    m_model.setCounter(kNoTime);
    TracksLabel = legend(Picture6, "TracksLabel", layout::TracksLabel, "Tracks:");
    ReadOut = readout(Picture6, "ReadOut", layout::ReadOut, kNoTracks);
    CurrentLabel = legend(Picture6, "CurrentLabel", layout::CurrentLabel, "Current:");
    CurrentTrack = readout(Picture6, "CurrentTrack", layout::CurrentTrack, kNoTracks);
    Counter = readout(Picture6, "Counter", layout::Counter, kNoTime);
    Elapsed = picture(
        Picture6, "Elapsed", "Time display mode", layout::Elapsed, timeModePictures(), -1);
    Elapsed->setCursor(Qt::PointingHandCursor);
    StatusLabel = legend(Picture6, "StatusLabel", layout::StatusLabel, "STATUS:");
    Status = readout(Picture6, "Status", layout::Status, {});
    for (auto* label : { TracksLabel, CurrentLabel, StatusLabel })
        m_writes.setForeColor(label, kCaptionColor);

    CDisk = picture(Picture6, "CDisk", "Disc", layout::CDisk, singlePicture("cdisk"), 0);
    CDisk->hide();
    TitleName = line(Picture6, "TitleName", layout::TitleName, kTitlePoints, true);
    ArtistName = line(Picture6, "ArtistName", layout::ArtistName, kLinePoints, false);
    SongTitle = line(Picture6, "SongTitle", layout::SongTitle, kLinePoints, false);
    // White is the title's resting colour: the ClearTitleLines step returns to it and
    // ShowDiscTitle turns the title yellow.
    m_writes.setForeColor(TitleName, kWhite);
    m_writes.setForeColor(ArtistName, kYellow);
    m_writes.setForeColor(SongTitle, kYellow);
    StandbyLight = picture(
        Picture6, "StandbyLight", "Standby lamp", layout::StandbyLight, lampPictures(), kLampOff);

    GoToIt = nameControl(new QPushButton(" &GoTo...", Picture6), "GoToIt");
    place(GoToIt, layout::GoToIt);
    DropDown = nameControl(new QPushButton(Picture6), "DropDown");
    DropDown->setAccessibleName("Selection area");
    DropDown->setToolTip("Open or close the track selection");
    DropDown->setIcon(pictureIcon("dropdown"));
    place(DropDown, layout::DropDown);
    // Taken from the button's size, so it has to follow place: a button 20 pixels square gets a 14
    // pixel icon.
    DropDown->setIconSize(DropDown->size() * 0.7);
    Volume
        = picture(Picture6, "Volume", "Volume control", layout::Volume, singlePicture("volume"), 0);
    Volume->setKeyboardReachable(true);
    Elapsed->setKeyboardReachable(true);

    // The locator starts as the small button in the middle of the display; its panel, scale
    // and needle are there for when it drops down.
    Slider = nameControl(new DrawingSurface(Picture6), "Slider");
    Slider->setAccessibleName("Position locator");
    Slider->setDrawFont(fontByFaceName("Arial", kLabelPoints));
    SliderClose = nameControl(new QPushButton("X", Slider), "SliderClose");
    SliderClose->setAccessibleName("Close the position locator");
    // A child hidden explicitly stays hidden when its parent is shown, so showing Slider alone
    // brings up neither this button nor the scale.
    SliderClose->hide();
    Slide = nameControl(new DrawingSurface(Slider), "Slide");
    Slide->setAccessibleName("Position scale");
    Slide->hide();
    // Being a child of Slide, the needle is positioned within the scale and is hidden along with
    // it.
    Needle = nameControl(new QFrame(Slide), "Needle");
    Needle->setAccessibleName("Position needle");
    Needle->setFrameShape(QFrame::Box);
    m_locator.setControls({ .Picture6 = Picture6,
        .Slider = Slider,
        .SliderClose = SliderClose,
        .Slide = Slide,
        .Needle = Needle });
    // Takes no arguments and works on the controls just handed over, so setControls has to come
    // first.
    m_locator.PlaceLocatorClosed();

    // These pointers are matched by position: two labels swapped, such as Counter and Status,
    // would still compile, so the order has to follow the members of the receiving type.
    m_appearance.setControls(
        { Picture6, Slider, ReadOut, Counter, CurrentTrack, Status, TitleName, ArtistName });
    m_appearance.ShowReadoutsAsDesigned();
}

void Music::createTransportRow(QWidget* panel)
{
    Sound = new SoundBar(m_device, m_writes, panel);
    place(Sound, layout::Sound);

    // Both scan pictures start in their disabled cell; the ScanPictures step switches between
    // normal and disabled ones.
    FastScanBack = picture(panel, "FastScanBack", "Fast scan back", layout::FastScanBack,
        scanPictures(), kScanBackDisabled);
    FastScanAhead = picture(panel, "FastScanAhead", "Fast scan ahead", layout::FastScanAhead,
        scanPictures(), kScanAheadDisabled);
    FastScanBack->setKeyboardReachable(true);
    FastScanAhead->setKeyboardReachable(true);
    ScanLock = nameControl(new QPushButton(QString(kScanLockOffAtStart), panel), "ScanLock");
    place(ScanLock, layout::ScanLock);

    Brand = nameControl(new QLabel("VANTRAK", panel), "Brand");
    place(Brand, layout::Brand);
    QFont font = fontByFaceName("Arial", 12);
    font.setBold(true);
    // 100 percent is normal spacing, so 130 adds 30 percent of each letter's width after it: a 10
    // pixel letter advances 13.
    font.setLetterSpacing(QFont::PercentageSpacing, 130);
    Brand->setFont(font);
    Brand->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace vantrak
