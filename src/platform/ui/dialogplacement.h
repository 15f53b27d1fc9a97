#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantrak {

// Where a small player dialog opens over the main window (frame geometry, pixels).
QPoint CentredOver(const QRect& owner, const QSize& dialog);
QPoint OffsetFrom(const QRect& owner, double rightTwips, double downTwips);

// Moves a dialog to its place over its parent window, if it has one, once its size is known.
void CentreOverParent(QWidget& dialog);
void PlaceFromParent(QWidget& dialog, double rightTwips, double downTwips);

} // namespace vantrak
