/*
 * Counts key presses by walking the circular kTabChain from one control, adding one for each stop
 * open in the current game and passing over the rest.
 */
#include "core/view/tab_order.h"

#include <algorithm>

namespace {

bool open(ControlPlace place, const GameSession& session)
{
    if (!takesTab(place))
        return false;
    switch (place.control) {
    case BoardControl::PlayAgainButton:
    case BoardControl::ExitButton: return session.gameOver;
    case BoardControl::FreeLookButton: return session.freeLook == FreeLook::Offered;
    default: return true;
    }
}

} // namespace

int tabPresses(ControlPlace from, ControlPlace to, bool back, const GameSession& session)
{
    const auto found = std::find(kTabChain.begin(), kTabChain.end(), from);
    if (found == kTabChain.end())
        return 0;
    const int size = static_cast<int>(kTabChain.size());
    // Adding size - 1 modulo size is one step back without a negative index.
    const int step = back ? size - 1 : 1;
    int at = static_cast<int>(found - kTabChain.begin());
    int presses = 0;
    // The walk ends before a full turn, so equal ends give 0, as does a target that is closed.
    for (int passed = 1; passed < size; ++passed) {
        at = (at + step) % size;
        const ControlPlace place = kTabChain[static_cast<std::size_t>(at)];
        if (!open(place, session))
            continue;
        ++presses;
        if (place == to)
            return presses;
    }
    return 0;
}
