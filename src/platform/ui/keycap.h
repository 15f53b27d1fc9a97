#pragma once

#include <QRect>
#include <QSize>

class QPainter;
class QPalette;
class QPushButton;
class QStyleOption;
class QWidget;

namespace vantrak {

// The raised key caps of the panel's push buttons: a cap shaded from top to bottom inside a
// light edge with round corners, lit while the pointer is over it, flat and edged in the
// accent colour while pressed, ringed in the accent colour while it has the focus.
//
// The look's style draws them for a button marked with MakeKeyCap; every other push button
// keeps Fusion's look.

// Marks a push button as a key cap, before it is first shown.
void MakeKeyCap(QPushButton* button);
bool IsKeyCap(const QWidget* widget);

// The cap and its edge in the option's state.
void DrawKeyCapPanel(const QStyleOption& option, QPainter* painter);
// The colours of the cap's label in the option's state.
void SetKeyCapLabelColours(const QStyleOption& option, QPalette& palette);
// Where the label goes: inside the edge and the cap's padding.
QRect KeyCapContents(const QStyleOption& option);
// A cap around a label of the given size.
QSize KeyCapSize(const QStyleOption& option, QSize contents);

} // namespace vantrak
