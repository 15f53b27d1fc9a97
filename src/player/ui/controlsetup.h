#pragma once

#include "platform/ui/controlname.h"
#include "player/ui/musiclayout.h"

#include <QWidget>

namespace vantrak {

// Puts a control at its place, given in twips.
void place(QWidget* widget, const TwipsRect& rect);

} // namespace vantrak
