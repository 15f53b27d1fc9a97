#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vantrak {

// 1440 twips to the logical inch, so geometry follows the screen's scale setting.
constexpr int kTwipsPerInch = 1440;

// The logical DPI of the primary screen (96 on an unscaled desktop, and when there is no
// screen); tests may fix it, and a value of 0 or less hands it back to the screen.
double logicalDpi();
void setLogicalDpiForTests(double dpi);

int twipsToPixels(double twips);
double pixelsToTwips(int pixels);
// A rectangle or size in pixels, in whole twips.
QRect pixelsToTwips(const QRect& pixels);
QSize pixelsToTwips(const QSize& pixels);
QRect twipsToPixels(double left, double top, double width, double height);

} // namespace vantrak
