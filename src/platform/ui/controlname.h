#pragma once

#include <QString>

namespace vantrak {

// Gives a control (or a window) its name: the objectName, and the accessible description
// through which a screen reader or a test driver finds it.
template <typename Widget> Widget* nameControl(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setAccessibleDescription(QString::fromLatin1(name));
    return widget;
}

} // namespace vantrak
