#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <optional>

namespace vantrak {

namespace {

constexpr double kUnscaledDpi = 96.0;

// Set only by tests, so geometry can be checked at a chosen scale.
std::optional<double>& dpiOverride()
{
    static std::optional<double> dpi;
    return dpi;
}

} // namespace

double logicalDpi()
{
    if (const auto& fixed = dpiOverride())
        return *fixed;
    if (qGuiApp) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->logicalDotsPerInch();
    }
    return kUnscaledDpi;
}

void setLogicalDpiForTests(double dpi)
{
    if (dpi > 0)
        dpiOverride() = dpi;
    else
        dpiOverride().reset();
}

int twipsToPixels(double twips)
{
    return static_cast<int>(std::lround(twips * logicalDpi() / kTwipsPerInch));
}

double pixelsToTwips(int pixels)
{
    // In double before the product: a far-off window position times 1440 overflows an int.
    return static_cast<double>(pixels) * kTwipsPerInch / logicalDpi();
}

QRect twipsToPixels(double left, double top, double width, double height)
{
    // Edges are converted, not sizes, so rectangles that meet in twips meet in pixels.
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    return QRect(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

QRect pixelsToTwips(const QRect& pixels)
{
    const auto whole = [](int value) { return static_cast<int>(pixelsToTwips(value)); };
    return { whole(pixels.left()), whole(pixels.top()), whole(pixels.width()),
        whole(pixels.height()) };
}

QSize pixelsToTwips(const QSize& pixels)
{
    return { static_cast<int>(pixelsToTwips(pixels.width())),
        static_cast<int>(pixelsToTwips(pixels.height())) };
}

} // namespace vantrak
