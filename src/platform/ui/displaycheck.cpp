/*
 * Judges the display from environment variables and returns at the first case that settles it.
 * Only when X11 is the one way left does it open a trial connection, in builds with xcb.
 */
#include "platform/ui/displaycheck.h"

#include <cstdlib>
#include <string_view>

#ifdef VANTRAK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace vantrak {

namespace {

std::string variable(const char* name)
{
    // getenv gives null for an unset variable; that becomes empty, so unset and empty count alike.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

std::string displayProblem()
{
    const std::string platform = variable("QT_QPA_PLATFORM");
    const std::string x11 = variable("DISPLAY");
    const std::string wayland = variable("WAYLAND_DISPLAY");
    // With no platform named both count as wanted.
    const bool wantsX11 = platform.empty() || std::string_view(platform).starts_with("xcb");
    const bool wantsWayland = platform.empty() || std::string_view(platform).starts_with("wayland");
    if (!wantsX11 && !wantsWayland)
        return {}; // offscreen, vnc, eglfs ...: their own business

    if (x11.empty() && wayland.empty())
        return "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set "
               "(start Vantrak from a desktop session, or set DISPLAY)";
    if (!wantsX11 || x11.empty())
        return {};
    if (wantsWayland && !wayland.empty())
        return {}; // Qt may take either; it reports a Wayland failure itself
#ifdef VANTRAK_HAVE_XCB
    // xcb_connect returns a connection object even on failure, so the error is read from it and it
    // is disconnected in both cases.
    xcb_connection_t* connection = xcb_connect(x11.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return "cannot open the display \"" + x11
            + "\" (is its X server running, and may this user use it?)";
#endif
    return {};
}

} // namespace vantrak
