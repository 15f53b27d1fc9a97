#include "platform/ui/svg/qtsvgdrawer.h"

// What the program finds in vantrak-svg.so when it loads it.
extern "C" __attribute__((visibility("default"))) const vantrak::SvgDrawer* vantrak_svg_drawer()
{
    static const vantrak::QtSvgDrawer drawer;
    return &drawer;
}
