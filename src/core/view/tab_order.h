// The board's keyboard order, as data: every control in the chain that Tab and Shift+Tab
// follow, and the stops among them.  The board builds its chain from it, and the sentences
// that name the keys to press count along it.
#pragma once

#include <array>
#include <cstddef>

#include "core/game/game_session.h"

// The board's controls, by kind.
enum class BoardControl {
    Square,
    TryMark,
    WordMark,
    PlayAgainButton,
    ExitButton,
    BonusSign,
    AnswerBox,
    FreeLookButton,
};

// A control of the board: its kind and, for the squares and the marks, which one.
struct ControlPlace {
    BoardControl control = BoardControl::Square;
    int index = 0;
    friend constexpr bool operator==(const ControlPlace&, const ControlPlace&) = default;
};

// Tab stops at Play Again, Exit, the middle square, the answer box and the free-look button,
// in this order.  The other controls hold their places in the chain between them, where they
// lie on the board for a screen reader's review, and take no Tab themselves: the squares
// first, then the peeks' marks but the last three, which come between the stops.
inline constexpr std::array<ControlPlace, kSquareCount + kMostTries + kMostWords + 5> kTabChain =
    [] {
        std::array<ControlPlace, kSquareCount + kMostTries + kMostWords + 5> chain{};
        std::size_t n = 0;
        for (int i = 0; i < kSquareCount; ++i)
            if (i != kSquareCount / 2)
                chain[n++] = {BoardControl::Square, i};
        for (int i = 0; i < kMostTries - 3; ++i)
            chain[n++] = {BoardControl::TryMark, i};
        for (const ControlPlace place :
             {ControlPlace{BoardControl::PlayAgainButton}, ControlPlace{BoardControl::ExitButton},
              ControlPlace{BoardControl::TryMark, kMostTries - 3}, ControlPlace{BoardControl::BonusSign},
              ControlPlace{BoardControl::TryMark, kMostTries - 2},
              ControlPlace{BoardControl::Square, kSquareCount / 2},
              ControlPlace{BoardControl::TryMark, kMostTries - 1}, ControlPlace{BoardControl::AnswerBox},
              ControlPlace{BoardControl::FreeLookButton}})
            chain[n++] = place;
        for (int i = 0; i < kMostWords; ++i)
            chain[n++] = {BoardControl::WordMark, i};
        return chain;
    }();

// Whether Tab stops at the control while it is shown and enabled.
constexpr bool takesTab(ControlPlace place)
{
    switch (place.control) {
    case BoardControl::Square: return place.index == kSquareCount / 2;
    case BoardControl::PlayAgainButton:
    case BoardControl::ExitButton:
    case BoardControl::AnswerBox:
    case BoardControl::FreeLookButton: return true;
    default: return false;
    }
}

// How many presses of Tab, or of Shift+Tab going back, lead from one control to another as
// the game stands: Play Again and Exit are shown once the game is over, and the free-look
// button is enabled while the free look is offered.  0 when none leads there.
int tabPresses(ControlPlace from, ControlPlace to, bool back, const GameSession& session);
