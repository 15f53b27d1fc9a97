#pragma once

#include "player/ui/musiclayout.h"

#include <QWidget>

namespace vantrak {

// Gives a control its name: the objectName, and the accessible description through which a
// screen reader or a test driver finds it.
template <typename Widget> Widget* named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleDescription(QString::fromLatin1(name));
    return widget;
}

// Puts a control at its place, given in twips.
void place(QWidget* widget, const TwipsRect& rect);

} // namespace vantrak
