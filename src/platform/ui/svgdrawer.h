#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <string>
#include <vector>

namespace vantrak {

// What draws SVG documents. Qt SVG comes in a module of its own (vantrak-svg.so), loaded the
// first time a picture is wanted that the picture cache does not hold: a start after the first
// finds all it shows in the cache, and never maps Qt SVG at all.
class SvgDrawer {
public:
    virtual ~SvgDrawer() = default;
    // The document's own size; empty when it gives none or cannot be read.
    virtual QSize defaultSize(const QByteArray& svg) const = 0;
    // The document drawn as large as fits in `size`, its proportions kept, on a transparent
    // ground; null when it cannot be read. Safe on any thread.
    virtual QImage draw(const QByteArray& svg, const QSize& size) const = 0;
};

// The drawer the program's SVG pictures use: the one given to UseSvgDrawer, else the module's,
// loaded from moduleFolders() the first time it is asked for. Null when the module
// cannot be loaded; why is written to the standard error once.
const SvgDrawer* TheSvgDrawer();
// Makes `drawer`, which the caller keeps for the rest of the program, the one TheSvgDrawer
// gives. Programs that link Qt SVG themselves (the tests) need no module.
void UseSvgDrawer(const SvgDrawer* drawer);
// The drawer of the module in the first of `folders` that has one; null, with *problem told,
// when none has it or the one found cannot be loaded.
const SvgDrawer* LoadSvgDrawer(
    const std::vector<std::filesystem::path>& folders, std::string* problem);

// The module's file name, and the function it offers: `const SvgDrawer* vantrak_svg_drawer()`.
inline constexpr char kSvgModuleName[] = "vantrak-svg.so";

} // namespace vantrak
