#include "shell/ui/menuclick.h"

#include <QAction>
#include <QSignalBlocker>

namespace vantrak {

void onMenuClick(QAction* item, QObject* context, std::function<void()> handler)
{
    QObject::connect(item, &QAction::triggered, context, [item, handler = std::move(handler)] {
        if (item->isCheckable()) {
            // A checkable item has flipped its own mark by now; put it back.
            const QSignalBlocker quiet(item);
            item->setChecked(!item->isChecked());
        }
        handler();
    });
}

} // namespace vantrak
