#pragma once

#include <functional>

class QAction;
class QObject;

namespace vantrak {

// Runs `handler` when the item is chosen (from its menu or by its shortcut), with the item's
// check mark still as it was before the click: the handlers decide what the mark becomes, as
// the window's commands always have, instead of finding it already flipped.
void onMenuClick(QAction* item, QObject* context, std::function<void()> handler);

} // namespace vantrak
