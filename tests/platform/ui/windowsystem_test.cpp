/*
 * Checks how windows of other programs are found by class and title, and how one is restored. The
 * lookup rules run against a scripted list of windows, and a system without a display must answer
 * each question with nothing. Where xcb is built in, a fixture opens a window on the real X server
 * over its own connection, and the window system under test watches it through another. Changes
 * there arrive late, so those tests poll with a time limit before they compare.
 */
#include "platform/clock.h"
#include "platform/ui/windowsystem.h"

#include <gtest/gtest.h>

#ifdef VANTRAK_HAVE_XCB
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>
#endif

namespace vantrak {
namespace {

TEST(WindowLookup, MatchesClassAndTitleWithoutRegardToCaseTopmostFirst)
{
    ScriptedWindowSystem windows;
    // The order of adding matters: a later window lies above the earlier ones, so of the two
    // mixers the second is the topmost.
    const WindowId lowerMixer = windows.add("Pavucontrol", "Volume Control");
    const WindowId player = windows.add("vantrak", "Vantrak 2.0");
    const WindowId upperMixer = windows.add("Pavucontrol", "Preferences");

    struct Case {
        const char* name;
        QString windowClass;
        QString title; // empty: by class alone
        WindowId found;
    };
    // Class and title have to match on the same window: a title that belongs to the player is not
    // found under the mixer's class.
    const Case cases[] = {
        { "class alone gives the topmost", "Pavucontrol", "", upperMixer },
        { "class in other case", "PAVUCONTROL", "", upperMixer },
        { "class and title", "pavucontrol", "volume control", lowerMixer },
        { "title of another class", "Pavucontrol", "Vantrak 2.0", kNoWindow },
        { "unknown class", "Mixer", "", kNoWindow },
        { "player", "Vantrak", "VANTRAK 2.0", player },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowId found = c.title.isEmpty()
            ? windows.findByClass(c.windowClass)
            : windows.findByClassAndTitle(c.windowClass, c.title);
        EXPECT_EQ(found, c.found);
    }
    EXPECT_EQ(windows.findByTitle("preferences"), upperMixer);
    // An empty title matches no window, rather than every one.
    EXPECT_EQ(windows.findByTitle(""), kNoWindow);
}

TEST(WindowLookup, NoWindowSystemFindsNothing)
{
    const QByteArray display = qgetenv("DISPLAY");
    // The variable is missing only while the window system is created, and is put back before the
    // checks so that later tests still find their display.
    qunsetenv("DISPLAY");
    const std::unique_ptr<WindowSystem> windows = createWindowSystem();
    if (!display.isEmpty())
        qputenv("DISPLAY", display);

    // Creation still gives an object without a display, so callers need no null check, only
    // available().
    EXPECT_FALSE(windows->available());
    EXPECT_EQ(windows->activeWindow(), kNoWindow);
    EXPECT_TRUE(windows->topLevelWindows().empty());
    EXPECT_EQ(windows->findByClass("Pavucontrol"), kNoWindow);
    EXPECT_FALSE(windows->restore(0x1234));
}

#ifdef VANTRAK_HAVE_XCB

// A window of the test's own on the real X server, made with plain xcb so that it does not
// depend on the Qt platform the tests run on.
class RealXWindow : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here leaves out the test's body, but TearDown still runs, with the connection
        // still null.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "no X display";
        m_windows = createWindowSystem();
        ASSERT_TRUE(m_windows->available());
        m_connection = xcb_connect(nullptr, &m_screen);
        // xcb_connect does not return null on failure; the error has to be asked for.
        ASSERT_FALSE(xcb_connection_has_error(m_connection));
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 10, 10, 200, 100, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        // WM_CLASS holds two strings, the instance and then the class, each ended by a zero byte.
        // The zeros are added as arrays of their own because a literal would end at the first one.
        const QByteArray wmClass
            = "vantrak-test" + QByteArray(1, '\0') + m_class.toUtf8() + QByteArray(1, '\0');
        xcb_icccm_set_wm_class(m_connection, m_window, static_cast<std::uint32_t>(wmClass.size()),
            wmClass.constData());
        const QByteArray title = m_title.toUtf8();
        // The title goes into the UTF-8 property because it contains a letter outside ASCII.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, atom("_NET_WM_NAME"),
            atom("UTF8_STRING"), 8, static_cast<std::uint32_t>(title.size()), title.constData());
        xcb_map_window(m_connection, m_window);
        // xcb only queues requests. Without the flush the server might not learn of the window
        // while the test waits on the other connection.
        xcb_flush(m_connection);
    }
    void TearDown() override
    {
        if (m_connection) {
            xcb_destroy_window(m_connection, m_window);
            xcb_disconnect(m_connection);
        }
    }

    xcb_atom_t atom(const char* name)
    {
        // The 0 asks the server to create the atom if it does not exist yet.
        auto cookie
            = xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
        // xcb leaves replies to the caller to free; a null one, after an error, is harmless to
        // free.
        std::free(reply);
        return result;
    }

    // A window manager following EWMH names its check window on the root. One window id takes 4
    // bytes; an absent property has length 0.
    bool hasWindowManager()
    {
        auto cookie = xcb_get_property(
            m_connection, 0, m_root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        const bool found = reply && xcb_get_property_value_length(reply) == 4;
        std::free(reply);
        return found;
    }

    // The window manager answers in its own time: wait for its change, bounded so that a
    // broken desktop fails the test instead of hanging it.
    template <typename Condition> bool eventually(Condition condition)
    {
        // A slow build (the sanitizers) asks for more patience.
        const double patience = qEnvironmentVariableIsSet("VANTRAK_TEST_PATIENCE")
            ? qEnvironmentVariable("VANTRAK_TEST_PATIENCE").toDouble()
            : 1.0;
        SystemClock clock;
        // Patience can only lengthen the wait: 3 gives 15000 ms, while 0.5, or text that is no
        // number, still gives 5000 ms.
        const std::int64_t deadline
            = clock.nowMs() + static_cast<std::int64_t>(5000 * std::max(patience, 1.0));
        // The condition is tried before the deadline is looked at, so one that already holds
        // succeeds without waiting.
        while (!condition()) {
            if (clock.nowMs() > deadline)
                return false;
            m_windows->waitForChange(50);
        }
        return true;
    }

    std::unique_ptr<WindowSystem> m_windows;
    xcb_connection_t* m_connection = nullptr;
    int m_screen = 0;
    xcb_window_t m_root = XCB_NONE;
    xcb_window_t m_window = XCB_NONE;
    // The process id keeps the windows of test programs running side by side apart.
    const QString m_class = QString("VantrakTest%1").arg(::getpid());
    const QString m_title = QString::fromUtf8("Lautst\xc3\xa4rke (Test %1)").arg(::getpid());
};

TEST_F(RealXWindow, IsFoundByClassAndTitle)
{
    ASSERT_TRUE(eventually([&] { return m_windows->findByClass(m_class) == m_window; }));
    EXPECT_EQ(m_windows->className(m_window), m_class);
    EXPECT_EQ(m_windows->title(m_window), m_title);
    // Swapping the case of a title with a non-ASCII letter shows that the comparison is not
    // limited to ASCII.
    EXPECT_EQ(m_windows->findByClassAndTitle(m_class.toLower(), m_title.toUpper()), m_window);
    EXPECT_EQ(m_windows->findByClassAndTitle(m_class, "another title"), kNoWindow);
    EXPECT_EQ(m_windows->findByTitle(m_title), m_window);
    EXPECT_FALSE(m_windows->isMinimised(m_window));
}

TEST_F(RealXWindow, IsRestoredAndActivated)
{
    ASSERT_TRUE(eventually([&] { return m_windows->findByClass(m_class) == m_window; }));
    // Without a window manager nobody would act on the request to iconify, so the wait would run
    // out; the restore is then tried on a normal window.
    if (hasWindowManager()) {
        // ICCCM: a client asks to be iconified with WM_CHANGE_STATE.
        xcb_client_message_event_t message {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = m_window;
        message.type = atom("WM_CHANGE_STATE");
        message.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
        // ICCCM has this message sent to the root window with these two masks, which is how it
        // reaches the window manager.
        xcb_send_event(m_connection, 0, m_root,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
        ASSERT_TRUE(eventually([&] { return m_windows->isMinimised(m_window); }));
    }
    ASSERT_TRUE(m_windows->restore(m_window));
    // A true result from restore does not mean the change is done, so the window's state and the
    // focus are awaited together.
    EXPECT_TRUE(eventually([&] {
        return !m_windows->isMinimised(m_window) && m_windows->activeWindow() == m_window;
    }));
}

#endif

} // namespace
} // namespace vantrak
