// Start-up of a windowed program as its user sees it, watched from outside through the X
// server: the time from starting the program to the first drawing into its window of the
// given title (through the Damage extension), and to that window being managed, that is
// listed by the window manager in the root window's _NET_CLIENT_LIST; then the program's
// peak resident memory.
//
//   startup_probe TITLE SETTLE_MS PROGRAM [ARGUMENT...]
//
// Prints "startup_ms=T managed_ms=W peak_rss_kib=M", where M is read SETTLE_MS after the
// later of the two; the program is then ended.  With STARTUP_PROBE_VERBOSE set, every step
// of the window on the way (created, its properties set, mapped, reparented, resized,
// drawn) goes to standard error with its time.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves the declaration of environ to the program. It is handed to posix_spawn so that the
// measured program gets the same environment, and with it the same DISPLAY, as the probe.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Ends the probe with status 2 and leaves standard output empty, so a caller can tell a failed run
// from a measurement. Being noreturn, it lets main use what it has just checked without an else
// branch.
[[noreturn]] void fail(const std::string& why)
{
    std::fprintf(stderr, "startup_probe: %s\n", why.c_str());
    std::exit(2);
}

// The 0 passed to the request (only_if_exists) makes the server create the atom when nobody has
// used the name yet, so XCB_ATOM_NONE comes back only when the request itself fails. Each call
// waits for a round trip to the server.
xcb_atom_t atomNamed(xcb_connection_t* x, const char* name)
{
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr),
        &std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The server's name has no terminating zero, so the string is built from pointer and length. An
// atom whose name cannot be had is shown as its number.
std::string atomName(xcb_connection_t* x, xcb_atom_t atom)
{
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> name(
        xcb_get_atom_name_reply(x, xcb_get_atom_name(x, atom), nullptr), &std::free);
    return name ? std::string(xcb_get_atom_name_name(name.get()),
                              xcb_get_atom_name_name_length(name.get()))
                : std::to_string(atom);
}

// The windows the window manager lists as its clients.
std::vector<xcb_window_t> clientList(xcb_connection_t* x, xcb_window_t root, xcb_atom_t list)
{
    // The length limit counts 32-bit units, so at most 4096 windows are read. A root window
    // without the property answers with format 0, which the next check turns into an empty list.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, root, list, XCB_ATOM_WINDOW, 0, 4096),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes and a window id takes 4, so 12 bytes give 3 windows. The ids
    // are copied into the vector before the reply that holds them is freed.
    return {windows, windows + xcb_get_property_value_length(reply.get()) / 4};
}

// Tries the UTF-8 title of the newer window manager convention first, then the older WM_NAME, and
// returns an empty string when neither holds text. Any property type is accepted because the two
// are stored under different types. The limit of 256 units reads up to 1024 bytes.
std::string windowTitle(xcb_connection_t* x, xcb_window_t window)
{
    for (const char* name : {"_NET_WM_NAME", "WM_NAME"}) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
            xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr),
            &std::free);
        if (!atom)
            continue;
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> title(
            xcb_get_property_reply(x,
                                   xcb_get_property(x, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                   nullptr),
            &std::free);
        if (title && xcb_get_property_value_length(title.get()) > 0)
            return std::string(static_cast<const char*>(xcb_get_property_value(title.get())),
                               xcb_get_property_value_length(title.get()));
    }
    return {};
}

// Reads the kernel's high-water mark of resident memory: "VmHWM:   51234 kB" gives 51234, as
// strtol skips the blanks and stops before the unit. The process must still be running, since an
// ended one no longer has this line; the result is then -1.
long peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        fail("usage: startup_probe TITLE SETTLE_MS PROGRAM [ARGUMENT...]");
    const std::string title = argv[1];
    const int settleMs = std::atoi(argv[2]);

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        fail("cannot reach the X server named by DISPLAY");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (damage == nullptr || !damage->present)
        fail("the X server has no Damage extension");
    // The Damage protocol wants the version exchange before its other requests. The answer is only
    // waited for and freed.
    std::free(xcb_damage_query_version_reply(
        x, xcb_damage_query_version(x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t clientListAtom = atomNamed(x, "_NET_CLIENT_LIST");
    // On the root window, the first mask reports top-level windows being created, mapped, moved or
    // reparented, and the second reports changes to the client list.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // A window that already bore the same title before the start must not be taken for the
    // program's own, so the later search leaves these out.
    const std::vector<xcb_window_t> listedBefore = clientList(x, root, clientListAtom);
    // The server handles requests in order, so once this reply has arrived the event mask above is
    // set, and no window of the program can be created unseen.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));  // in effect now

    pid_t child = 0;
    // Taken before the spawn, so the cost of creating the process counts as start-up.
    const auto started = Clock::now();
    // No search of PATH is made, so PROGRAM has to be a path. The end of argv is a null pointer,
    // so argv + 3 already is a proper argument list with the program as its first entry.
    if (posix_spawn(&child, argv[3], nullptr, nullptr, argv + 3, environ) != 0)
        fail(std::string("cannot start ") + argv[3]);

    const bool verbose = std::getenv("STARTUP_PROBE_VERBOSE") != nullptr;
    if (verbose)  // on the steady clock, for timestamps taken inside the program
        std::fprintf(stderr, "started at %.3f ms of the steady clock\n",
                     std::chrono::duration<double, std::milli>(started.time_since_epoch()).count());
    std::map<xcb_window_t, std::string> titles;  // asked once a window: frames draw often
    const auto deadline = started + std::chrono::seconds(30);
    // Below 0 means not seen yet. Each time is set once, and the loop runs until both are there,
    // in whichever order they come.
    double startupMs = -1;
    double managedMs = -1;
    auto trace = [&](double ms, const char* what, xcb_window_t window, const std::string& more) {
        if (verbose)
            std::fprintf(stderr, "%8.2f ms  %-10s 0x%x %s\n", ms, what, window, more.c_str());
    };
    while (startupMs < 0 || managedMs < 0) {
        if (Clock::now() > deadline)
            fail("no window titled \"" + title + "\" was drawn and managed within 30 s");
        // With WNOHANG this returns 0 at once while the program runs, so an early exit is noticed
        // without waiting for the deadline.
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            fail("the program ended before its window was drawn and managed");
        pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
        // Sleeps until the server sends something, but at most 50 ms, so that the deadline and the
        // child are checked even when no events come.
        poll(&fd, 1, 50);
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const auto now = Clock::now();
            // The top bit only marks events sent by another client; without the mask such an event
            // would match none of the types below.
            const int type = event->response_type & 0x7f;
            const double ms = std::chrono::duration<double, std::milli>(now - started).count();
            if (type == XCB_CREATE_NOTIFY) {
                // Every new top-level window is watched from its creation on.
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
                // At the raw level each drawing sends its own event, so the damage never has to be
                // cleared to keep reports coming.
                xcb_damage_create(x, xcb_generate_id(x), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                if (verbose) {
                    const std::uint32_t watch =
                        XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    // Once a window manager reparents the window, the root's mask no longer covers
                    // it, so the trace needs a mask on the window itself. Event masks are kept per
                    // client, so the program's own is untouched.
                    xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &watch);
                }
                // Requests wait in a buffer; unsent, the damage watch could start only after the
                // first drawing.
                xcb_flush(x);
                trace(ms, "created", created->window,
                      std::to_string(created->width) + "x" + std::to_string(created->height) + "+"
                          + std::to_string(created->x) + "+" + std::to_string(created->y));
            } else if (type == XCB_PROPERTY_NOTIFY) {
                const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (changed->window == root && changed->atom == clientListAtom && managedMs < 0) {
                    // The event says only that the list changed, so it is read again and searched
                    // for a new window with the title.
                    for (xcb_window_t listed : clientList(x, root, clientListAtom))
                        if (std::find(listedBefore.begin(), listedBefore.end(), listed)
                                == listedBefore.end()
                            && windowTitle(x, listed) == title) {
                            // The time of the event, not of this line, so the round trips for list
                            // and titles do not count.
                            managedMs = ms;
                            trace(ms, "listed", listed, "in _NET_CLIENT_LIST");
                        }
                } else if (changed->window != root) {
                    trace(ms, "property", changed->window, atomName(x, changed->atom));
                }
            } else if (type == XCB_MAP_NOTIFY) {
                trace(ms, "mapped", reinterpret_cast<xcb_map_notify_event_t*>(event)->window, "");
            } else if (type == XCB_UNMAP_NOTIFY) {
                trace(ms, "unmapped", reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window, "");
            } else if (type == XCB_REPARENT_NOTIFY) {
                const auto* moved = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                trace(ms, "reparented", moved->window, "");
            } else if (type == XCB_CONFIGURE_NOTIFY) {
                const auto* c = reinterpret_cast<xcb_configure_notify_event_t*>(event);
                trace(ms, "configured", c->window,
                      std::to_string(c->width) + "x" + std::to_string(c->height) + "+"
                          + std::to_string(c->x) + "+" + std::to_string(c->y));
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                // The server assigns extension event numbers when it runs, hence the sum with
                // first_event above.
                const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                auto known = titles.find(drawn->drawable);
                if (known == titles.end())
                    known = titles.emplace(drawn->drawable, windowTitle(x, drawn->drawable)).first;
                const std::string& name = known->second;
                trace(ms, "drawn", drawn->drawable,
                      "\"" + name + "\" " + std::to_string(drawn->area.width) + "x"
                          + std::to_string(drawn->area.height) + "+" + std::to_string(drawn->area.x)
                          + "+" + std::to_string(drawn->area.y));
                if (name == title && startupMs < 0)
                    startupMs = ms;
            }
            std::free(event);
        }
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    // Read before the kill, because the figure is gone once the program has ended.
    const long peakKib = peakResidentKib(child);
    kill(child, SIGTERM);
    // Collects the ended child so that it does not stay behind as a zombie.
    waitpid(child, nullptr, 0);
    std::printf("startup_ms=%.2f managed_ms=%.2f peak_rss_kib=%ld\n", startupMs, managedMs, peakKib);
    xcb_disconnect(x);
    return 0;
}
