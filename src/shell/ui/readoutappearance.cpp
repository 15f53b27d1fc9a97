/*
 * Applies the appearance options to the readouts and keeps the menu's check marks in step with
 * them. The load reads the settings file and the menu commands flip the remembered state; both end
 * in the same few methods, which update the option, the mark and the controls together. Frame
 * colour and visibility live in the shared OptionFlags, the rest in m_look. The control pointers
 * start null, so setControls must come before anything that touches a readout.
 */
#include "shell/ui/readoutappearance.h"

#include "platform/ui/busypointer.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"
#include "player/playerstate.h"
#include "player/ui/controlwrites.h"
#include "player/ui/musicmenus.h"
#include "player/ui/playerpanel.h"
#include "shell/settings.h"
#include "shell/ui/menuclick.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace vantrak {

namespace {

constexpr double kPanelPoints = 8;
constexpr double kTitlePoints = 13;
constexpr double kLinePoints = 10;

QFont faceFor(const ReadoutFont& wanted)
{
    QFont font = fontByFaceName(wanted.face, wanted.pointSize);
    // The italic style slants a face on top of its own cut: the digital face's slanted cut
    // stays slanted with the style off.
    font.setItalic(font.italic() || wanted.italic);
    return font;
}

void setFont(QLabel* label, const QFont& font)
{
    // An equal font is not set again, which spares the label a font change and the new layout that
    // follows it.
    if (label->font() != font)
        label->setFont(font);
}

void setItalic(QLabel* label, bool italic)
{
    // Starts from the label's present font, so face, size and weight stay and only the slant
    // changes.
    QFont font = label->font();
    font.setItalic(italic);
    setFont(label, font);
}

TwipsRect twipsOf(const QWidget* widget)
{
    // The position counts from the label's parent, so the outline fits Picture6 only while the
    // readouts sit directly on it.
    const QRect r = widget->geometry();
    return { pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()),
        pixelsToTwips(r.height()) };
}

} // namespace

ReadoutAppearance::ReadoutAppearance(MusicMenus& menus, ControlWrites& writes, OptionFlags& options,
    const ProfileFile& settings, PlayerPanel& panel)
    : m_menus(menus)
    , m_writes(writes)
    , m_options(options)
    , m_settings(settings)
    , m_panel(panel)
{
}

void ReadoutAppearance::connectMenus()
{
    // Each item is the context of its own connection.
    const auto& m = m_menus;
    onMenuClick(m.DoIconOn, m.DoIconOn, [this] { DoIconOn_Click(); });
    onMenuClick(m.DoItalic, m.DoItalic, [this] { DoItalic_Click(); });
    onMenuClick(m.DoBlack, m.DoBlack, [this] { DoBlack_Click(); });
    onMenuClick(m.DoShow, m.DoShow, [this] { DoShow_Click(); });
    for (const auto& item : kFrameColorItems) {
        QAction* colour = frameColorItem(item.number);
        onMenuClick(colour, colour, [this, number = item.number] { FrameColor_Click(number); });
    }
    onMenuClick(m.DoArial, m.DoArial, [this] { DoArial_Click(); });
    onMenuClick(m.DoDigital, m.DoDigital, [this] { DoDigital_Click(); });
}

QAction* ReadoutAppearance::frameColorItem(long number) const
{
    const auto& m = m_menus;
    // The array order is the numbering: number 1 is DoWhite at index 0, number 3 is DoDkBlue at
    // index 2. Reordering it would tie the numbers to other items.
    QAction* const items[kFrameColorCount] = { m.DoWhite, m.DoLtBlue, m.DoDkBlue, m.DoRed,
        m.DoYellow, m.DoGreen, m.DoDkGreen, m.DoMagenta, m.DoLtGray, m.DoDkGrey };
    if (number < 1 || number > kFrameColorCount)
        return nullptr;
    return items[number - 1];
}

void ReadoutAppearance::ShowReadoutsAsDesigned()
{
    for (QLabel* readout :
        { m_controls.Counter, m_controls.ReadOut, m_controls.Status, m_controls.CurrentTrack }) {
        m_writes.setBackColor(readout, kGreyBox);
        m_writes.setForeColor(readout, kReadoutTextColor);
    }
}

void ReadoutAppearance::SetReadoutFonts()
{
    const QString arial = QString::fromLatin1(kArialFace);
    m_controls.Picture6->setDrawFont(fontByFaceName(arial, kPanelPoints));
    m_controls.Slider->setDrawFont(fontByFaceName(arial, kPanelPoints));
    QFont status = fontByFaceName(arial, kReadoutPointSize);
    // fontByFaceName gives a fresh font, so the label's present slant is carried over. Otherwise
    // an italic choice made earlier by ShowItalic would be lost here.
    status.setItalic(m_controls.Status->font().italic());
    setFont(m_controls.Status, status);
    QFont title = fontByFaceName(arial, kTitlePoints);
    title.setBold(true);
    setFont(m_controls.TitleName, title);
    setFont(m_controls.ArtistName, fontByFaceName(arial, kLinePoints));
}

void ReadoutAppearance::LayOutReadouts()
{
    // Handles the frames alone; boxes and numeric face wait for ApplyReadoutAppearance, which
    // reads the frame settings again.
    const FrameSettings frames = ReadFrameSettings(m_settings);
    applyFrameColor(frames);
    applyFrames(frames.FramesShown);
}

void ReadoutAppearance::ApplyReadoutAppearance()
{
    const FrameSettings frames = ReadFrameSettings(m_settings);
    // The colour must be set before applyFrames, which draws with m_options.FrameColor.
    applyFrameColor(frames);
    SetReadoutBoxes(frames.blackBoxes, ReadoutBoxColor(frames.blackBoxes));
    applyFrames(frames.FramesShown);
    applyNumericFont(ReadNumericFont(m_settings));
}

void ReadoutAppearance::applyFrameColor(const FrameSettings& frames)
{
    m_options.FrameColor = StartupFrameColor(frames.FrameColorNumber, m_options.FrameColor);
    // This also writes the checked number back to the settings file, so loading the colour saves
    // it too.
    CheckFrameColorItem(frames.FrameColorNumber);
}

void ReadoutAppearance::applyFrames(bool shown)
{
    m_options.FramesShown = shown;
    m_writes.setChecked(m_menus.DoShow, shown);
    m_writes.setEnabled(m_menus.DoColors->menuAction(), shown);
    // Hiding draws as well: the outlines are painted over in the colour FrameDrawColor returns for
    // hidden frames.
    DrawReadoutFrames(FrameDrawColor(shown, m_options.FrameColor));
}

void ReadoutAppearance::applyNumericFont(NumericFont font)
{
    if (font == NumericFont::Arial)
        ApplyArialFont();
    else
        ApplyDigitalFont();
}

void ReadoutAppearance::DoIconOn_Click()
{
    // Decided from the option, not from the item's check mark; the mark is then written to match.
    const bool on = !m_options.IconClockOn;
    m_writes.setChecked(m_menus.DoIconOn, on);
    m_options.IconClockOn = on;
}

void ReadoutAppearance::ShowItalic(bool italic)
{
    m_look.italic = italic;
    m_writes.setChecked(m_menus.DoItalic, italic);
    setItalic(m_controls.Status, italic);
}

void ReadoutAppearance::DoItalic_Click()
{
    const bool italic = !m_look.italic;
    // Written at once: this option is not part of the settings saved at exit.
    WriteItalicDisplays(m_settings, italic);
    // ShowItalic restyles Status alone and stores the new slant. Applying the current face again
    // then brings the other three readouts along, and because it reads m_look.italic it has to
    // come second.
    ShowItalic(italic);
    applyNumericFont(m_look.face);
}

void ReadoutAppearance::DoBlack_Click()
{
    if (m_look.blackBoxes)
        SetReadoutBoxes(false, kGreyBox);
    else
        SetReadoutBoxes(true, kBlackBox);
}

void ReadoutAppearance::DoShow_Click()
{
    const bool shown = !m_options.FramesShown;
    // One write per click: before the redraw when hiding, after it when showing.
    if (!shown)
        WriteShowFrames(m_settings, false);
    applyFrames(shown);
    if (shown)
        WriteShowFrames(m_settings, true);
}

void ReadoutAppearance::FrameColor_Click(int number)
{
    m_options.FrameColor = FrameColorValue(number);
    // Draws in the new colour without consulting FramesShown; applyFrames disables the DoColors
    // menu while the frames are hidden.
    DrawReadoutFrames(m_options.FrameColor);
    CheckFrameColorItem(number);
}

void ReadoutAppearance::DoArial_Click()
{
    ApplyArialFont();
}

void ReadoutAppearance::DoDigital_Click()
{
    ApplyDigitalFont();
}

void ReadoutAppearance::CheckFrameColorItem(long number)
{
    // The checked number, not the raw argument, is kept and saved. With 3 only DoDkBlue ends up
    // checked; a number outside 1..10 becomes 0, which matches no item, so the marks clear and 0
    // is saved.
    m_look.frameColorNumber = CheckedFrameColorNumber(number);
    for (const auto& item : kFrameColorItems)
        m_writes.setChecked(frameColorItem(item.number), item.number == m_look.frameColorNumber);
    SaveFrameColor();
    m_panel.setBusy(false);
}

void ReadoutAppearance::SaveFrameColor()
{
    // The qualifier is needed: a plain SaveFrameColor would find this member, which takes no
    // arguments, and not the free function.
    vantrak::SaveFrameColor(m_settings, m_look.frameColorNumber);
}

void ReadoutAppearance::DrawReadoutFrames(std::uint32_t bgr)
{
    for (const QLabel* readout :
        { m_controls.ReadOut, m_controls.Counter, m_controls.CurrentTrack, m_controls.Status }) {
        const TwipsOutline frame = ReadoutFrameOutline(twipsOf(readout));
        m_controls.Picture6->box(frame.x1, frame.y1, frame.x2, frame.y2, bgr);
    }
}

void ReadoutAppearance::SetReadoutBoxes(bool black, std::uint32_t bgr)
{
    // Only the flag is remembered, not the colour, so callers must pass a pair that agrees, such
    // as true with kBlackBox.
    m_look.blackBoxes = black;
    m_writes.setChecked(m_menus.DoBlack, black);
    for (QLabel* readout :
        { m_controls.Counter, m_controls.ReadOut, m_controls.Status, m_controls.CurrentTrack })
        m_writes.setBackColor(readout, bgr);
}

void ReadoutAppearance::ApplyArialFont()
{
    m_look.face = NumericFont::Arial;
    m_writes.setChecked(m_menus.DoDigital, false);
    m_writes.setChecked(m_menus.DoArial, true);
    const QFont font = faceFor(NumericReadoutFont(NumericFont::Arial, m_look.italic));
    // Status is left out: its font comes from SetReadoutFonts and its slant from ShowItalic,
    // whichever numeric face is chosen.
    for (QLabel* readout : { m_controls.Counter, m_controls.ReadOut, m_controls.CurrentTrack })
        setFont(readout, font);
}

void ReadoutAppearance::ApplyDigitalFont()
{
    // Remembered so that DoItalic_Click can apply the same face again with the other slant.
    m_look.face = NumericFont::Digital;
    const QFont font = faceFor(NumericReadoutFont(NumericFont::Digital, m_look.italic));
    m_writes.setChecked(m_menus.DoDigital, true);
    m_writes.setChecked(m_menus.DoArial, false);
    for (QLabel* readout : { m_controls.Counter, m_controls.ReadOut, m_controls.CurrentTrack })
        setFont(readout, font);
}

} // namespace vantrak
