#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vantrak {

// A top-level window of any program on the desktop; 0 is no window.
using WindowId = std::uint32_t;
constexpr WindowId kNoWindow = 0;

// The desktop's windows, as far as Vantrak needs them to find and bring back another program's
// window: which one is active, their class and title, whether one is minimised. Classes and
// titles compare without regard to case, and a lookup returns the topmost match.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // False when there is no window system to ask (a Wayland session without XWayland): every
    // lookup then finds nothing.
    virtual bool available() const = 0;
    virtual WindowId activeWindow() = 0;
    // Top-level windows, topmost first.
    virtual std::vector<WindowId> topLevelWindows() = 0;
    virtual QString className(WindowId window) = 0;
    virtual QString title(WindowId window) = 0;
    virtual bool isMinimised(WindowId window) = 0;
    // Shows a minimised window again, raises it and gives it the focus. False when the window
    // is gone.
    virtual bool restore(WindowId window) = 0;
    // Waits at most timeoutMs for something to happen to the desktop's windows (a window
    // appears, goes or becomes active); returns at once when something already has.
    virtual void waitForChange(int timeoutMs) = 0;

    WindowId findByClass(const QString& windowClass);
    WindowId findByClassAndTitle(const QString& windowClass, const QString& title);
    WindowId findByTitle(const QString& title);
};

// The X server's windows (through the window manager's EWMH and ICCCM properties) when Vantrak
// runs on X11 or XWayland; a window system that finds nothing otherwise.
std::unique_ptr<WindowSystem> createWindowSystem();

// Test double: a list of windows the test describes, topmost first.
class ScriptedWindowSystem final : public WindowSystem {
public:
    struct Window {
        WindowId id = kNoWindow;
        QString windowClass;
        QString title;
        bool minimised = false;
    };

    // Adds a window on top of the others and returns its id.
    WindowId add(const QString& windowClass, const QString& title, bool minimised = false);
    void remove(WindowId window);
    void setActive(WindowId window) { m_active = window; }
    void setAvailable(bool available) { m_available = available; }

    bool available() const override { return m_available; }
    WindowId activeWindow() override { return m_active; }
    std::vector<WindowId> topLevelWindows() override;
    QString className(WindowId window) override;
    QString title(WindowId window) override;
    bool isMinimised(WindowId window) override;
    bool restore(WindowId window) override;
    void waitForChange(int timeoutMs) override;

    const std::vector<WindowId>& restored() const { return m_restored; }
    int waits() const { return m_waits; }
    // Runs on every wait with the time asked for (a window opens, the clock moves on ...).
    std::function<void(int timeoutMs)> onWait;

private:
    const Window* find(WindowId window) const;

    std::vector<Window> m_windows; // topmost first
    WindowId m_active = kNoWindow;
    WindowId m_nextId = 0x400001;
    bool m_available = true;
    std::vector<WindowId> m_restored;
    int m_waits = 0;
};

} // namespace vantrak
