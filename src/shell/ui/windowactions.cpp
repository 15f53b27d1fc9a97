/*
 * Flips two option flags from menu clicks. Each command reads the flag in the shared OptionFlags,
 * not the item's check mark, and writes the inverse to both, so the two agree afterwards whatever
 * the mark showed before.
 */
#include "shell/ui/windowactions.h"

#include "player/playerstate.h"
#include "player/ui/controlwrites.h"
#include "player/ui/musicmenus.h"
#include "shell/ui/menuclick.h"

#include <QAction>
#include <QWidget>

namespace vantrak {

WindowActions::WindowActions(
    QWidget& window, MusicMenus& menus, ControlWrites& writes, OptionFlags& options)
    : m_window(window)
    , m_menus(menus)
    , m_writes(writes)
    , m_options(options)
{
}

void WindowActions::connectMenus()
{
    // The handlers hold this object, so it must live as long as the window can deliver clicks.
    onMenuClick(m_menus.DoAutoClose, &m_window, [this] { DoAutoClose_Click(); });
    onMenuClick(m_menus.DoSuppress, &m_window, [this] { DoSuppress_Click(); });
}

void WindowActions::DoAutoClose_Click()
{
    const bool on = !m_options.AutoCloseOnPlay;
    m_writes.setChecked(m_menus.DoAutoClose, on);
    m_options.AutoCloseOnPlay = on;
}

void WindowActions::DoSuppress_Click()
{
    const bool on = !m_options.SuppressMessages;
    m_writes.setChecked(m_menus.DoSuppress, on);
    m_options.SuppressMessages = on;
}

} // namespace vantrak
