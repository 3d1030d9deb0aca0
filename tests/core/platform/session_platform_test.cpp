// Which windowing system the game asks Qt for, from the session's environment.
#include <gtest/gtest.h>

#include "core/platform/session_platform.h"

namespace {

// Checks which Qt platform list sessionPlatform asks for in a given environment. Each row holds
// one environment and the expected answer, and a single loop runs through them.
struct Case {
    const char* what;
    SessionEnvironment env;  // QT_QPA_PLATFORM, WAYLAND_DISPLAY, XDG_SESSION_TYPE, DISPLAY
    // Qt tries such a list from left to right, so "xcb;wayland" turns to Wayland when xcb cannot
    // start; empty asks for nothing.
    const char* platform;
};

// nullptr is an unset variable and "" one set to nothing. The difference matters for
// WAYLAND_DISPLAY, which marks the session even when empty; an empty QT_QPA_PLATFORM or DISPLAY
// counts as unset.
const Case kCases[] = {
    {"Wayland session with XWayland", {nullptr, "wayland-0", "wayland", ":0"}, "xcb;wayland"},
    {"WAYLAND_DISPLAY alone marks the session", {nullptr, "wl-1", nullptr, ":1"}, "xcb;wayland"},
    {"an empty WAYLAND_DISPLAY still counts", {nullptr, "", nullptr, ":0"}, "xcb;wayland"},
    {"the session type alone marks it", {nullptr, nullptr, "wayland", ":0"}, "xcb;wayland"},
    {"an empty platform is no choice", {"", "wayland-0", "wayland", ":0"}, "xcb;wayland"},
    {"the user's platform wins", {"wayland", "wayland-0", "wayland", ":0"}, ""},
    {"pure Wayland: no X server", {nullptr, "wayland-0", "wayland", nullptr}, ""},
    {"pure Wayland: empty DISPLAY", {nullptr, "wayland-0", "wayland", ""}, ""},
    {"X11 session", {nullptr, nullptr, "x11", ":0"}, ""},
    {"X11 without a session type", {nullptr, nullptr, nullptr, ":0"}, ""},
    {"nothing at all", {nullptr, nullptr, nullptr, nullptr}, ""},
    {"offscreen tests", {"offscreen", "wayland-0", "wayland", ":0"}, ""},
};

} // namespace

TEST(SessionPlatform, XcbFirstOnlyInAWaylandSessionWithAnXServerAndNoChoiceMade)
{
    for (const Case& c : kCases)
        EXPECT_EQ(sessionPlatform(c.env), c.platform) << c.what;
}
