#pragma once

#include <QIcon>
#include <QString>

namespace vantrak {

// An icon drawn from an SVG file (a resource such as ":/pictures/lamp-0.svg") by Vantrak
// itself: each size of each file is drawn once and kept, for every icon of that file, and in
// the picture cache for later starts. Qt's own SVG icons come through its icon engine and
// image format plug-ins, which it loads (all of them) for the first icon; these need none.
QIcon SvgIcon(const QString& path);
// Starts drawing `icon`, when SvgIcon made it, at `size` device pixels on Qt's thread pool, so
// that the window's first paint finds its pictures drawn while the window was being built.
// Icons of other kinds are left alone. On the window's thread, as every use of the icons.
void PrepareSvgIcon(const QIcon& icon, const QSize& size);

} // namespace vantrak
