#include "core/platform/session_platform.h"

#include <cstdlib>
#include <string_view>

namespace {

bool hasValue(const char* variable)
{
    return variable != nullptr && *variable != '\0';
}

} // namespace

SessionEnvironment currentSessionEnvironment()
{
    return {std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"),
            std::getenv("XDG_SESSION_TYPE"), std::getenv("DISPLAY")};
}

std::string sessionPlatform(const SessionEnvironment& env)
{
    // Qt itself takes an empty QT_QPA_PLATFORM for none, and goes for Wayland first when
    // WAYLAND_DISPLAY is set at all (even empty: the default socket) or the session says so.
    if (hasValue(env.qtPlatform) || !hasValue(env.x11Display))
        return {};
    const bool wayland = env.waylandDisplay != nullptr
                         || (env.sessionType && std::string_view(env.sessionType) == "wayland");
    return wayland ? "xcb;wayland" : "";
}
