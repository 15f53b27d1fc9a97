#pragma once

#include "platform/ui/svgdrawer.h"

namespace vantrak {

// The drawer made with Qt SVG: the picture module's, and the one the tests use directly.
class QtSvgDrawer final : public SvgDrawer {
public:
    QSize defaultSize(const QByteArray& svg) const override;
    QImage draw(const QByteArray& svg, const QSize& size) const override;
};

} // namespace vantrak
