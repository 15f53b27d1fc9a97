#include "shell/ui/readoutappearance.h"

#include "platform/ui/busypointer.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/fonts.h"
#include "platform/ui/twips.h"
#include "player/ui/music.h"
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
    if (label->font() != font)
        label->setFont(font);
}

void setItalic(QLabel* label, bool italic)
{
    QFont font = label->font();
    font.setItalic(italic);
    setFont(label, font);
}

TwipsRect twipsOf(const QWidget* widget)
{
    const QRect r = widget->geometry();
    return { pixelsToTwips(r.x()), pixelsToTwips(r.y()), pixelsToTwips(r.width()),
        pixelsToTwips(r.height()) };
}

} // namespace

ReadoutAppearance::ReadoutAppearance(Music& music)
    : m_music(music)
{
}

void ReadoutAppearance::connectMenus()
{
    auto& m = m_music.menus;
    onMenuClick(m.DoIconOn, &m_music, [this] { DoIconOn_Click(); });
    onMenuClick(m.DoItalic, &m_music, [this] { DoItalic_Click(); });
    onMenuClick(m.DoBlack, &m_music, [this] { DoBlack_Click(); });
    onMenuClick(m.DoShow, &m_music, [this] { DoShow_Click(); });
    for (const auto& item : kFrameColorItems)
        onMenuClick(frameColorItem(item.number), &m_music,
            [this, number = item.number] { FrameColor_Click(number); });
    onMenuClick(m.DoArial, &m_music, [this] { DoArial_Click(); });
    onMenuClick(m.DoDigital, &m_music, [this] { DoDigital_Click(); });
}

QAction* ReadoutAppearance::frameColorItem(long number) const
{
    const auto& m = m_music.menus;
    QAction* const items[kFrameColorCount] = { m.DoWhite, m.DoLtBlue, m.DoDkBlue, m.DoRed,
        m.DoYellow, m.DoGreen, m.DoDkGreen, m.DoMagenta, m.DoLtGray, m.DoDkGrey };
    if (number < 1 || number > kFrameColorCount)
        return nullptr;
    return items[number - 1];
}

void ReadoutAppearance::ShowReadoutsAsDesigned()
{
    auto& writes = m_music.writes();
    for (QLabel* readout :
        { m_music.Counter, m_music.ReadOut, m_music.Status, m_music.CurrentTrack }) {
        writes.setBackColor(readout, kGreyBox);
        writes.setForeColor(readout, kReadoutTextColor);
    }
}

void ReadoutAppearance::SetReadoutFonts()
{
    const QString arial = QString::fromLatin1(kArialFace);
    m_music.Picture6->setDrawFont(fontByFaceName(arial, kPanelPoints));
    m_music.Slider->setDrawFont(fontByFaceName(arial, kPanelPoints));
    QFont status = fontByFaceName(arial, kReadoutPointSize);
    status.setItalic(m_music.Status->font().italic());
    setFont(m_music.Status, status);
    QFont title = fontByFaceName(arial, kTitlePoints);
    title.setBold(true);
    setFont(m_music.TitleName, title);
    setFont(m_music.ArtistName, fontByFaceName(arial, kLinePoints));
}

void ReadoutAppearance::LayOutReadouts()
{
    const FrameSettings frames = ReadFrameSettings(m_music.settingsFile());
    applyFrameColor(frames);
    applyFrames(frames.FramesShown);
}

void ReadoutAppearance::ApplyReadoutAppearance()
{
    const FrameSettings frames = ReadFrameSettings(m_music.settingsFile());
    applyFrameColor(frames);
    SetReadoutBoxes(frames.blackBoxes, ReadoutBoxColor(frames.blackBoxes));
    applyFrames(frames.FramesShown);
    applyNumericFont(ReadNumericFont(m_music.settingsFile()));
}

void ReadoutAppearance::applyFrameColor(const FrameSettings& frames)
{
    auto& options = m_music.options();
    options.FrameColor = StartupFrameColor(frames.FrameColorNumber, options.FrameColor);
    CheckFrameColorItem(frames.FrameColorNumber);
}

void ReadoutAppearance::applyFrames(bool shown)
{
    auto& writes = m_music.writes();
    m_music.options().FramesShown = shown;
    writes.setChecked(m_music.menus.DoShow, shown);
    writes.setEnabled(m_music.menus.DoColors->menuAction(), shown);
    DrawReadoutFrames(FrameDrawColor(shown, m_music.options().FrameColor));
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
    const bool on = !m_music.menus.DoIconOn->isChecked();
    m_music.writes().setChecked(m_music.menus.DoIconOn, on);
    m_music.options().IconClockOn = on;
}

void ReadoutAppearance::DoItalic_Click()
{
    const bool italic = !m_music.menus.DoItalic->isChecked();
    // Written at once: this option is not part of the settings saved at exit.
    WriteItalicDisplays(m_music.settingsFile(), italic);
    setItalic(m_music.Status, italic);
    m_music.writes().setChecked(m_music.menus.DoItalic, italic);
    if (m_music.menus.DoDigital->isChecked())
        ApplyDigitalFont();
    else
        ApplyArialFont();
}

void ReadoutAppearance::DoBlack_Click()
{
    if (m_music.menus.DoBlack->isChecked())
        SetReadoutBoxes(false, kGreyBox);
    else
        SetReadoutBoxes(true, kBlackBox);
}

void ReadoutAppearance::DoShow_Click()
{
    const bool shown = !m_music.menus.DoShow->isChecked();
    if (!shown)
        WriteShowFrames(m_music.settingsFile(), false);
    applyFrames(shown);
    if (shown)
        WriteShowFrames(m_music.settingsFile(), true);
}

void ReadoutAppearance::FrameColor_Click(int number)
{
    auto& options = m_music.options();
    options.FrameColor = FrameColorValue(number);
    DrawReadoutFrames(options.FrameColor);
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
    for (const auto& item : kFrameColorItems)
        m_music.writes().setChecked(frameColorItem(item.number), item.number == number);
    SaveFrameColor();
    m_music.setBusy(false);
}

int ReadoutAppearance::checkedFrameColorNumber() const
{
    for (const auto& item : kFrameColorItems) {
        if (frameColorItem(item.number)->isChecked())
            return item.number;
    }
    return 0;
}

void ReadoutAppearance::SaveFrameColor()
{
    vantrak::SaveFrameColor(m_music.settingsFile(), checkedFrameColorNumber());
}

void ReadoutAppearance::DrawReadoutFrames(std::uint32_t bgr)
{
    for (const QLabel* readout :
        { m_music.ReadOut, m_music.Counter, m_music.CurrentTrack, m_music.Status }) {
        const TwipsOutline frame = ReadoutFrameOutline(twipsOf(readout));
        m_music.Picture6->box(frame.x1, frame.y1, frame.x2, frame.y2, bgr);
    }
}

void ReadoutAppearance::SetReadoutBoxes(bool black, std::uint32_t bgr)
{
    auto& writes = m_music.writes();
    writes.setChecked(m_music.menus.DoBlack, black);
    for (QLabel* readout :
        { m_music.Counter, m_music.ReadOut, m_music.Status, m_music.CurrentTrack })
        writes.setBackColor(readout, bgr);
}

void ReadoutAppearance::ApplyArialFont()
{
    auto& writes = m_music.writes();
    writes.setChecked(m_music.menus.DoDigital, false);
    writes.setChecked(m_music.menus.DoArial, true);
    const QFont font
        = faceFor(NumericReadoutFont(NumericFont::Arial, m_music.menus.DoItalic->isChecked()));
    for (QLabel* readout : { m_music.Counter, m_music.ReadOut, m_music.CurrentTrack })
        setFont(readout, font);
}

void ReadoutAppearance::ApplyDigitalFont()
{
    auto& writes = m_music.writes();
    const QFont font
        = faceFor(NumericReadoutFont(NumericFont::Digital, m_music.menus.DoItalic->isChecked()));
    writes.setChecked(m_music.menus.DoDigital, true);
    writes.setChecked(m_music.menus.DoArial, false);
    for (QLabel* readout : { m_music.Counter, m_music.ReadOut, m_music.CurrentTrack })
        setFont(readout, font);
}

} // namespace vantrak
