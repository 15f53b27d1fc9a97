/*
 * Holds the lookups shared by every window system and the scripted one for tests. The lookups walk
 * topLevelWindows() and stop at the first match, so the order of that list decides which of
 * several matching windows wins. The scripted system keeps its windows in that same order, and
 * adding or restoring a window moves it to the front.
 */
#include "platform/ui/windowsystem.h"

#include <algorithm>

namespace vantrak {

namespace {

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

WindowId WindowSystem::findByClass(const QString& windowClass)
{
    for (WindowId window : topLevelWindows()) {
        if (sameText(className(window), windowClass))
            return window;
    }
    return kNoWindow;
}

WindowId WindowSystem::findByClassAndTitle(const QString& windowClass, const QString& title)
{
    for (WindowId window : topLevelWindows()) {
        // The parameter hides the method of the same name, hence this->.
        if (sameText(className(window), windowClass) && sameText(this->title(window), title))
            return window;
    }
    return kNoWindow;
}

WindowId WindowSystem::findByTitle(const QString& title)
{
    for (WindowId window : topLevelWindows()) {
        if (sameText(this->title(window), title))
            return window;
    }
    return kNoWindow;
}

WindowId ScriptedWindowSystem::add(const QString& windowClass, const QString& title, bool minimised)
{
    // Ids only count up, so the id of a removed window does not come to mean a later one.
    const WindowId id = m_nextId++;
    m_windows.insert(m_windows.begin(), Window { id, windowClass, title, minimised });
    return id;
}

void ScriptedWindowSystem::remove(WindowId window)
{
    std::erase_if(m_windows, [window](const Window& w) { return w.id == window; });
    if (m_active == window)
        m_active = kNoWindow;
}

std::vector<WindowId> ScriptedWindowSystem::topLevelWindows()
{
    std::vector<WindowId> ids;
    if (!m_available)
        return ids;
    for (const Window& w : m_windows)
        ids.push_back(w.id);
    return ids;
}

const ScriptedWindowSystem::Window* ScriptedWindowSystem::find(WindowId window) const
{
    const auto it = std::find_if(
        m_windows.begin(), m_windows.end(), [window](const Window& w) { return w.id == window; });
    return it == m_windows.end() ? nullptr : &*it;
}

QString ScriptedWindowSystem::className(WindowId window)
{
    const Window* w = find(window);
    return w ? w->windowClass : QString();
}

QString ScriptedWindowSystem::title(WindowId window)
{
    const Window* w = find(window);
    return w ? w->title : QString();
}

bool ScriptedWindowSystem::isMinimised(WindowId window)
{
    const Window* w = find(window);
    return w && w->minimised;
}

bool ScriptedWindowSystem::restore(WindowId window)
{
    // Noted before the lookup, so restored() also lists attempts on windows that are gone.
    m_restored.push_back(window);
    const auto it = std::find_if(
        m_windows.begin(), m_windows.end(), [window](const Window& w) { return w.id == window; });
    if (it == m_windows.end())
        return false;
    // Copied first, because erase() ends the life of the element. With windows A, B, C, restoring
    // C gives C, A, B.
    Window raised = *it;
    raised.minimised = false;
    m_windows.erase(it);
    m_windows.insert(m_windows.begin(), raised);
    m_active = window;
    return true;
}

void ScriptedWindowSystem::waitForChange(int timeoutMs)
{
    ++m_waits;
    // The callback may add or remove windows here, which the caller's next lookup then sees; no
    // real time passes.
    if (onWait)
        onWait(timeoutMs);
}

} // namespace vantrak
