// Presses the player meant.  A window that has just come up takes no key pressed before the
// player could see or hear it: the bounce of the key that opened it, a hurried second press,
// a key held down since.  A command pressed twice within a moment runs once.  The desktop's
// own confirmation dialogs guard their buttons the same way.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <cstdint>
#include <optional>

class QKeyEvent;

// The moment within which a second press belongs to the first, and before which no key
// answers a window that has just come up: the desktop's double-click interval, and never
// less than half a second.
std::chrono::milliseconds deliberateMoment();

// Sets that moment for the whole program, or with none gives the desktop's back.  Zero takes
// every press as meant: for the tests of the windows, which type faster than any hand.
void setDeliberateMoment(std::optional<std::chrono::milliseconds> moment);

// The keys of a window that has just come up.
class DeliberateKeys {
public:
    // The window can be seen, and has the keyboard, from now on.
    void start();

    // Whether a key event counts: a press made a moment or more after start(), and a new
    // press rather than a repeat of a key held down.  Releases are passed here too (they
    // never count), so that a repeat is known by its release.
    bool meant(const QKeyEvent& event);

    // Whether a press that does not count is a repeat of a key held down, rather than one
    // made too early: ask after meant().
    bool repeated(const QKeyEvent& press) const;

private:
    std::optional<std::int64_t> startedMs_;  // on the steady clock
    // The last release: a held key repeats as a release and a press at the same time.
    quint32 releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};

// The presses of one command: a press within a moment of the one before it, a bounce or a
// hurried repeat, is the same press.
class SeparatePresses {
public:
    // Whether the press made now is a new one.  Every press counts as the one before the
    // next, so a burst of presses, however long, is one.
    bool isNewPress();

private:
    std::optional<std::int64_t> lastMs_;  // on the steady clock
};
