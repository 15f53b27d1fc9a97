/*
 * Answers questions about the desktop's windows over a private xcb connection, or with empty
 * results when there is no X server or no xcb support was built in. Each question is a blocking
 * round trip to the server, and nothing is cached between calls, so a window may vanish between
 * two of them; the methods then return an empty or false result. The window manager's EWMH
 * properties are asked first, with plain X requests as the fallback. Events are selected only
 * during waitForChange().
 */
#include "platform/ui/windowsystem.h"

#ifdef VANTRAK_HAVE_XCB
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>
#include <xcb/xcb_icccm.h>
#endif

namespace vantrak {

namespace {

// No window system at all: the lookups find nothing, so callers take their "not found" paths.
class NoWindowSystem final : public WindowSystem {
public:
    bool available() const override { return false; }
    WindowId activeWindow() override { return kNoWindow; }
    std::vector<WindowId> topLevelWindows() override { return {}; }
    QString className(WindowId) override { return {}; }
    QString title(WindowId) override { return {}; }
    bool isMinimised(WindowId) override { return false; }
    bool restore(WindowId) override { return false; }
    void waitForChange(int) override { }
};

#ifdef VANTRAK_HAVE_XCB

constexpr std::uint32_t kIconicState = 3; // ICCCM WM_STATE

// xcb allocates its replies with malloc, so they must go back through free, not delete.
template <typename T> struct FreeDeleter {
    void operator()(T* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter<T>>;

// Our own connection to the X server, so the lookups work whatever Qt platform plugin draws
// Vantrak's windows.
class X11WindowSystem final : public WindowSystem {
public:
    static std::unique_ptr<X11WindowSystem> connect();
    ~X11WindowSystem() override;

    bool available() const override { return true; }
    WindowId activeWindow() override;
    std::vector<WindowId> topLevelWindows() override;
    QString className(WindowId window) override;
    QString title(WindowId window) override;
    bool isMinimised(WindowId window) override;
    bool restore(WindowId window) override;
    void waitForChange(int timeoutMs) override;

private:
    X11WindowSystem(xcb_connection_t* connection, int screen);
    xcb_atom_t atom(const char* name);
    bool hasWindowManager();
    xcb_window_t topLevelOf(xcb_window_t window);
    std::vector<WindowId> windowsFromTree();
    void selectChanges(bool on);
    bool discardEvents();

    xcb_connection_t* m_connection;
    int m_screenNumber;
    xcb_window_t m_root = XCB_NONE;
    xcb_ewmh_connection_t m_ewmh {};
    xcb_atom_t m_wmState = XCB_NONE;
};

std::unique_ptr<X11WindowSystem> X11WindowSystem::connect()
{
    // Without DISPLAY no X server is named, as in a Wayland session without XWayland.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return nullptr;
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    if (!connection || xcb_connection_has_error(connection)) {
        // xcb_connect returns an object even when it fails, and that object still has to be
        // released.
        xcb_disconnect(connection);
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<X11WindowSystem>(new X11WindowSystem(connection, screen));
}

X11WindowSystem::X11WindowSystem(xcb_connection_t* connection, int screen)
    : m_connection(connection)
    , m_screenNumber(screen)
{
    // The first call only sends the atom requests; the second collects the answers and frees the
    // cookies. The screens and atoms in m_ewmh are usable only after both.
    xcb_intern_atom_cookie_t* cookies = xcb_ewmh_init_atoms(m_connection, &m_ewmh);
    xcb_ewmh_init_atoms_replies(&m_ewmh, cookies, nullptr);
    if (m_screenNumber >= 0 && m_screenNumber < m_ewmh.nb_screens)
        m_root = m_ewmh.screens[m_screenNumber]->root;
    m_wmState = atom("WM_STATE");
}

X11WindowSystem::~X11WindowSystem()
{
    // The wipe frees what the EWMH helper allocated but leaves the connection open, so it is
    // closed separately.
    xcb_ewmh_connection_wipe(&m_ewmh);
    xcb_disconnect(m_connection);
}

xcb_atom_t X11WindowSystem::atom(const char* name)
{
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    // The 0 has the server create the atom if it does not exist yet, so XCB_NONE comes back only
    // when the request fails.
    const auto cookie = xcb_intern_atom(m_connection, 0, length, name);
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(m_connection, cookie, nullptr));
    return reply ? reply->atom : XCB_NONE;
}

bool X11WindowSystem::hasWindowManager()
{
    // A window manager that follows EWMH names a window of its own in this root property.
    xcb_window_t check = XCB_NONE;
    return xcb_ewmh_get_supporting_wm_check_reply(
               &m_ewmh, xcb_ewmh_get_supporting_wm_check(&m_ewmh, m_root), &check, nullptr)
        && check != XCB_NONE;
}

// The focus is often on a child deep inside a window. If 30 lies in 20, 20 in 10 and 10 in the
// root, the walk from 30 goes to 20, then 10, and returns 10. The root itself, or a window that
// vanishes on the way, gives XCB_NONE.
xcb_window_t X11WindowSystem::topLevelOf(xcb_window_t window)
{
    // Walks up to the child of the root window that holds it.
    while (window != XCB_NONE && window != m_root) {
        XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr));
        if (!tree)
            return XCB_NONE;
        if (tree->parent == m_root || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
    return XCB_NONE;
}

WindowId X11WindowSystem::activeWindow()
{
    // A window manager may answer with window 0 when nothing is active, which is the same value as
    // kNoWindow.
    xcb_window_t active = XCB_NONE;
    if (xcb_ewmh_get_active_window_reply(
            &m_ewmh, xcb_ewmh_get_active_window(&m_ewmh, m_screenNumber), &active, nullptr))
        return active;
    // Without a window manager the window with the input focus is the active one.
    XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT)
        return kNoWindow;
    return topLevelOf(focus->focus);
}

std::vector<WindowId> X11WindowSystem::topLevelWindows()
{
    xcb_ewmh_get_windows_reply_t list {};
    // The stacking list is preferred because it tells which window is on top; the plain client
    // list is asked for only when that one cannot be had.
    if (xcb_ewmh_get_client_list_stacking_reply(
            &m_ewmh, xcb_ewmh_get_client_list_stacking(&m_ewmh, m_screenNumber), &list, nullptr)
        || xcb_ewmh_get_client_list_reply(
            &m_ewmh, xcb_ewmh_get_client_list(&m_ewmh, m_screenNumber), &list, nullptr)) {
        // The stacking list runs bottom to top.
        std::vector<WindowId> windows(list.windows, list.windows + list.windows_len);
        // The ids are copied out above, because list.windows points into the reply freed here.
        xcb_ewmh_get_windows_reply_wipe(&list);
        std::reverse(windows.begin(), windows.end());
        return windows;
    }
    return windowsFromTree();
}

std::vector<WindowId> X11WindowSystem::windowsFromTree()
{
    std::vector<WindowId> windows;
    XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr));
    if (!tree)
        return windows;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    // The server lists children bottom to top, so counting down puts the topmost first: of three
    // children, 2, 1, 0.
    for (int i = count - 1; i >= 0; --i) {
        XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr));
        // Override-redirect windows are menus, tooltips and the like, which no window manager
        // handles; they and windows not on the screen are left out.
        if (attributes && !attributes->override_redirect
            && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            windows.push_back(children[i]);
    }
    return windows;
}

QString X11WindowSystem::className(WindowId window)
{
    xcb_icccm_get_wm_class_reply_t wmClass {};
    if (!xcb_icccm_get_wm_class_reply(
            m_connection, xcb_icccm_get_wm_class(m_connection, window), &wmClass, nullptr))
        return {};
    // WM_CLASS holds an instance name and a class name; only the class is used. It points into the
    // reply, so it is copied before the wipe.
    const QString name = QString::fromLocal8Bit(wmClass.class_name);
    xcb_icccm_get_wm_class_reply_wipe(&wmClass);
    return name;
}

QString X11WindowSystem::title(WindowId window)
{
    xcb_ewmh_get_utf8_strings_reply_t name {};
    // _NET_WM_NAME is UTF-8 by definition and comes first. Its text is not null-terminated, so the
    // length must be passed along.
    if (xcb_ewmh_get_wm_name_reply(
            &m_ewmh, xcb_ewmh_get_wm_name(&m_ewmh, window), &name, nullptr)) {
        const QString text = QString::fromUtf8(name.strings, static_cast<int>(name.strings_len));
        xcb_ewmh_get_utf8_strings_reply_wipe(&name);
        return text;
    }
    xcb_icccm_get_text_property_reply_t legacy {};
    if (!xcb_icccm_get_wm_name_reply(
            m_connection, xcb_icccm_get_wm_name(m_connection, window), &legacy, nullptr))
        return {};
    const QByteArray bytes(legacy.name, static_cast<int>(legacy.name_len));
    // The older WM_NAME carries its encoding as an atom; ICCCM's STRING type is Latin-1.
    const QString text = legacy.encoding == m_ewmh.UTF8_STRING ? QString::fromUtf8(bytes)
                                                               : QString::fromLatin1(bytes);
    xcb_icccm_get_text_property_reply_wipe(&legacy);
    return text;
}

bool X11WindowSystem::isMinimised(WindowId window)
{
    // WM_STATE is asked first and settles the matter only when it says iconic; otherwise the EWMH
    // hidden state decides.
    if (m_wmState != XCB_NONE) {
        XcbReply<xcb_get_property_reply_t> state(xcb_get_property_reply(m_connection,
            xcb_get_property(m_connection, 0, window, m_wmState, m_wmState, 0, 2), nullptr));
        // A window without the property gives format 0 and no data. Checking for 32-bit items and
        // at least 4 bytes guarantees that value[0] exists.
        if (state && state->format == 32 && xcb_get_property_value_length(state.get()) >= 4) {
            const auto* value
                = static_cast<const std::uint32_t*>(xcb_get_property_value(state.get()));
            if (value[0] == kIconicState)
                return true;
        }
    }
    xcb_ewmh_get_atoms_reply_t states {};
    if (!xcb_ewmh_get_wm_state_reply(
            &m_ewmh, xcb_ewmh_get_wm_state(&m_ewmh, window), &states, nullptr))
        return false;
    const bool hidden
        = std::find(states.atoms, states.atoms + states.atoms_len, m_ewmh._NET_WM_STATE_HIDDEN)
        != states.atoms + states.atoms_len;
    xcb_ewmh_get_atoms_reply_wipe(&states);
    return hidden;
}

bool X11WindowSystem::restore(WindowId window)
{
    // The attributes serve only to learn whether the window still exists; the requests below
    // return no result to this method.
    XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
    if (!attributes)
        return false;
    // Mapping an iconic window asks the window manager to show it again (ICCCM); the
    // activation request then raises it and gives it the focus. A pager's request is honoured
    // by window managers that would refuse an ordinary program's.
    xcb_map_window(m_connection, window);
    if (hasWindowManager()) {
        xcb_ewmh_request_change_active_window(&m_ewmh, m_screenNumber, window,
            XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER, XCB_CURRENT_TIME, activeWindow());
    } else {
        // With no window manager to ask, the window is raised and focused directly. X refuses the
        // focus to a window that is not viewable, so the map request has to go first.
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_connection, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    }
    // xcb buffers requests, and without the flush the last ones could stay unsent until some later
    // call.
    xcb_flush(m_connection);
    return true;
}

void X11WindowSystem::selectChanges(bool on)
{
    // Only while someone waits: events nobody reads would pile up for the whole session.
    // Property changes of the root window tell of another active window or window list; with
    // no window manager, map and unmap of its children tell of windows coming and going.
    const std::uint32_t mask = on
        ? XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY
        : XCB_EVENT_MASK_NO_EVENT;
    // The event mask belongs to this connection alone, so the selections of other clients on the
    // root window are untouched.
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so that every event sent before the change is in the queue.
    XcbReply<xcb_get_input_focus_reply_t> sync(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

bool X11WindowSystem::discardEvents()
{
    bool any = false;
    // Takes events without blocking until none is left; each is malloc'd by xcb and owned by the
    // caller.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
        any = true;
        std::free(event);
    }
    return any;
}

void X11WindowSystem::waitForChange(int timeoutMs)
{
    // A negative timeout would make poll() wait without limit.
    if (timeoutMs <= 0)
        return;
    selectChanges(true);
    pollfd descriptor { xcb_get_file_descriptor(m_connection), POLLIN, 0 };
    // The round trip in selectChanges() may already have moved events from the socket into xcb's
    // queue, where poll() cannot see them. Without draining the queue first, such a change would
    // go unnoticed for the whole timeout.
    if (!discardEvents())
        ::poll(&descriptor, 1, timeoutMs);
    selectChanges(false);
    // Clears what arrived up to the deselection, so that old events do not end the next wait
    // early.
    discardEvents();
}

#endif

} // namespace

std::unique_ptr<WindowSystem> createWindowSystem()
{
#ifdef VANTRAK_HAVE_XCB
    // A failed connection gives null and falls through to the empty system, so callers always get
    // an object and can ask it available().
    if (auto x11 = X11WindowSystem::connect())
        return x11;
#endif
    return std::make_unique<NoWindowSystem>();
}

} // namespace vantrak
