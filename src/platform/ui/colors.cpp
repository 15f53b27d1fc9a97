#include "platform/ui/colors.h"

#include <QGuiApplication>
#include <QPalette>

namespace vantrak {

namespace {

constexpr std::uint32_t kByte = 0xFF;

} // namespace

QColor colorFromBgr(std::uint32_t bgr)
{
    if (bgr == kSystemWindowColor)
        return QGuiApplication::palette().color(QPalette::Base);
    // The program uses no other system colour; any other value is taken as a plain colour.
    return QColor(static_cast<int>(bgr & kByte), static_cast<int>((bgr >> 8) & kByte),
        static_cast<int>((bgr >> 16) & kByte));
}

std::uint32_t bgrFromColor(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return static_cast<std::uint32_t>(rgb.red()) | static_cast<std::uint32_t>(rgb.green()) << 8
        | static_cast<std::uint32_t>(rgb.blue()) << 16;
}

} // namespace vantrak
