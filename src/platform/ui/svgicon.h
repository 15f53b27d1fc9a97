#pragma once

#include <QIcon>
#include <QString>

namespace vantrak {

// An icon drawn from an SVG file (a resource such as ":/pictures/lamp-0.svg") by Vantrak
// itself: the file is parsed once, and each size is rendered once and kept. Qt's own SVG icons
// come through its icon engine and image format plug-ins, which it loads (all of them) for the
// first icon; these need none.
QIcon SvgIcon(const QString& path);

} // namespace vantrak
