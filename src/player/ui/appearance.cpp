// The window's side of the readout appearance: faces, boxes and the readout layout.

#include "platform/ui/colors.h"
#include "platform/ui/drawingsurface.h"
#include "platform/ui/fonts.h"
#include "player/ui/music.h"

#include <QAction>
#include <QLabel>

namespace vantrak {

namespace {

constexpr double kReadoutPoints = 17;
constexpr double kPanelPoints = 8;
constexpr double kTitlePoints = 13;
constexpr double kLinePoints = 10;

void setFace(QLabel* label, const QString& face, double points, bool bold = false)
{
    QFont font = fontByFaceName(face, points);
    font.setBold(bold);
    font.setItalic(label->font().italic());
    label->setFont(font);
}

} // namespace

void Music::SetReadoutFonts()
{
    const QString arial = QStringLiteral("Arial");
    Picture6->setDrawFont(fontByFaceName(arial, kPanelPoints));
    Slider->setDrawFont(fontByFaceName(arial, kPanelPoints));
    setFace(Status, arial, kReadoutPoints);
    setFace(TitleName, arial, kTitlePoints, true);
    setFace(ArtistName, arial, kLinePoints);
}

void Music::LayOutReadouts()
{
    // The readouts keep the places the window gave them; frames around them are drawn by the
    // appearance options.
}

void Music::ApplyReadoutAppearance()
{
    // Black boxes with the digital face, upright or slanted as the italic option says.
    m_writes.setChecked(menus.DoBlack, true);
    for (QLabel* readout : { Counter, ReadOut, Status, CurrentTrack })
        m_writes.setBackColor(readout, kBlack);
    const bool italic = menus.DoItalic->isChecked();
    const QString face = italic ? QStringLiteral("TRAKVANi") : QStringLiteral("TRAKVAN0");
    m_writes.setChecked(menus.DoDigital, true);
    m_writes.setChecked(menus.DoArial, false);
    for (QLabel* readout : { Counter, ReadOut, CurrentTrack }) {
        QFont font = fontByFaceName(face, kReadoutPoints);
        font.setItalic(false);
        readout->setFont(font);
    }
    for (QLabel* readout : { Counter, ReadOut, Status, CurrentTrack })
        m_writes.setForeColor(readout, kCyan);
}

} // namespace vantrak
