/*
 * Maps the window's picture names to the SVG resources under :/pictures, as single icons or as
 * strips of numbered cells.
 */
#include "player/ui/pictures.h"

#include "platform/ui/svgicon.h"

#include <QString>

namespace vantrak {

QIcon pictureIcon(const char* name)
{
    return SvgIcon(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name)));
}

PictureStrip timeModePictures()
{
    return PictureStrip::fromPattern(":/pictures/erbutt-%1.svg", 5);
}

PictureStrip scanPictures()
{
    // Six cells, matching kScanBackNormal (0) to kScanAheadDisabled (5).
    return PictureStrip::fromPattern(":/pictures/ffbutt-%1.svg", 6);
}

PictureStrip lampPictures()
{
    return PictureStrip::fromPattern(":/pictures/lamp-%1.svg", 2);
}

PictureStrip singlePicture(const char* name)
{
    return PictureStrip({ pictureIcon(name) });
}

} // namespace vantrak
