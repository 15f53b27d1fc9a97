#include "shell/ui/windowactions.h"

#include "player/ui/music.h"
#include "shell/ui/menuclick.h"

#include <QAction>

namespace vantrak {

WindowActions::WindowActions(Music& music)
    : m_music(music)
{
}

void WindowActions::connectMenus()
{
    onMenuClick(m_music.menus.DoAutoClose, &m_music, [this] { DoAutoClose_Click(); });
    onMenuClick(m_music.menus.DoSuppress, &m_music, [this] { DoSuppress_Click(); });
}

void WindowActions::DoAutoClose_Click()
{
    const bool on = !m_music.menus.DoAutoClose->isChecked();
    m_music.writes().setChecked(m_music.menus.DoAutoClose, on);
    m_music.options().AutoCloseOnPlay = on;
}

void WindowActions::DoSuppress_Click()
{
    const bool on = !m_music.menus.DoSuppress->isChecked();
    m_music.writes().setChecked(m_music.menus.DoSuppress, on);
    m_music.options().SuppressMessages = on;
}

} // namespace vantrak
