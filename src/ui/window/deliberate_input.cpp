#include "ui/window/deliberate_input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

#include <algorithm>

namespace {

using std::chrono::milliseconds;

// Half a second: longer than a key's bounce or a hurried double press (a tenth to a quarter
// of a second apart), shorter than anyone takes to read or hear what a window asks.
constexpr milliseconds kShortestMoment{500};

// The longest a key press may have waited for the program and still be known by its stamp.
constexpr std::int64_t kLongestWaitMs = 10000;

std::optional<milliseconds> setMoment;

std::int64_t steadyMs()
{
    return std::chrono::duration_cast<milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// When a key was pressed, on the steady clock.  X11 and Wayland stamp each key event with
// the millisecond it was made; on a display of this machine that is the steady clock itself,
// kept in 32 bits, so a press that waited while the program was busy counts from when it was
// made.  A stamp from another clock (a display elsewhere, an event made up by a program) is
// no use: the press then counts from when it arrives.
std::int64_t pressedAtMs(const QKeyEvent& event, std::int64_t nowMs)
{
    const auto age = static_cast<std::int32_t>(static_cast<std::uint32_t>(nowMs)
                                               - static_cast<std::uint32_t>(event.timestamp()));
    if (event.timestamp() != 0 && age >= 0 && age <= kLongestWaitMs)
        return nowMs - age;
    return nowMs;
}

} // namespace

milliseconds deliberateMoment()
{
    if (setMoment)
        return *setMoment;
    return std::max(kShortestMoment,
                    milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()));
}

void setDeliberateMoment(std::optional<milliseconds> moment)
{
    setMoment = moment;
}

void DeliberateKeys::start()
{
    startedMs_ = steadyMs();
}

bool DeliberateKeys::meant(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease) {
        releasedKey_ = event.nativeScanCode();
        releasedAt_ = event.timestamp();
        return false;
    }
    const milliseconds moment = deliberateMoment();
    if (moment.count() == 0)
        return true;
    if (repeated(event) || !startedMs_)
        return false;
    return pressedAtMs(event, steadyMs()) - *startedMs_ >= moment.count();
}

bool DeliberateKeys::repeated(const QKeyEvent& press) const
{
    // Qt marks a repeat only when it has the press of the pair in hand as it reads the
    // release; the same stamp on both tells it otherwise.
    return press.isAutoRepeat()
           || (press.timestamp() != 0 && press.timestamp() == releasedAt_
               && press.nativeScanCode() == releasedKey_);
}

bool SeparatePresses::isNewPress()
{
    const std::int64_t now = steadyMs();
    const bool separate = !lastMs_ || now - *lastMs_ >= deliberateMoment().count();
    lastMs_ = now;
    return separate;
}
