#pragma once

#include <QDBusConnection>
#include <atomic>

namespace vantrak {

// Whether the desktop shows applications' menus in a global menu bar of its own (a program
// owns "com.canonical.AppMenu.Registrar" on the session bus). Qt asks the bus itself, and
// waits for the answer, when the first menu bar is made; asked beforehand on another thread,
// the window's making need not wait. Only the answer "no global menu" is acted on: a window
// then keeps its menu bar in itself, as Qt would have decided. Until the answer is in, or when
// there is one, Qt decides as it always does.
class GlobalMenuProbe final {
public:
    // Asks the bus. Blocks until it answers: meant for a thread other than the window's.
    void ask(const QDBusConnection& bus);
    // Before the first menu bar is made, on the window's thread: when the answer is in and
    // there is no global menu, menu bars stay in their windows without asking the bus again.
    // Returns whether it decided so.
    bool decideMenuBars() const;

private:
    enum class Answer { NotYet, Served, NotServed };
    std::atomic<Answer> m_answer { Answer::NotYet };
};

// The service a global menu bar owns on the session bus.
inline constexpr char kGlobalMenuService[] = "com.canonical.AppMenu.Registrar";

} // namespace vantrak
