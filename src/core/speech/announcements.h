// What a player who cannot see the board must hear after each of their actions: everything
// a sighted player sees change, said in words.
#pragma once

#include <string>

#include "core/game/game_context.h"
#include "core/game/game_session.h"
#include "core/game/score_book.h"

// What a move says, from the game it left and what it made happen: a refused peek says so and
// where to go on, a chosen option is confirmed with what it changed ("Medium Play chosen, 8
// peeks left"), a name entered says its place, and anything else what a player sees change,
// as one spoken sentence or a few: a peek's letter or "blank" and the peeks left, a repeat
// peek on a known blank, the free look offered or used, a new word, a verdict with its points
// or the hidden word, the bonus word, the hint line, the end of the game.  Empty when nothing
// a player sees changed.
std::string announcementOf(const GameSession& session, const ScoreBook& book,
                           const Events& happened);

// What is said once the window has opened: the level, the first word and the keys.
std::string startAnnouncement(const GameSession& session, const ScoreBook& book);

// What the answer box is for as the game stands, and the key that reads the scores.
std::string answerBoxAdvice(const GameSession& session);

// What a letter typed on a square says: the keys that reach the answer box from there.
std::string squareLetterAdvice(int square, const GameSession& session);

// What the Options menu's key says while the word is under way and the menu is locked.
std::string lockedOptionsAnnouncement();

// What a peek refused for want of peeks says, and where to go on from the square.
std::string refusedPeekAnnouncement(const GameSession& session);

// What the name dialog says after how the game ended: how to enter a name, or keep the one
// offered.
std::string nameEntryAdvice(bool nameOffered);

// How the game ended, as the name dialog opens with it: the last verdict with its word alone
// and the total, short enough for the first 40 cells of a braille display ("Wrong: FROGS.
// Game over: 150 points, a place in the high scores").
std::string nameDialogLeadIn(const GameSession& session);

// What the name dialog says for a key that does nothing there, so that no key is silent.
enum class NameDialogKey {
    EarlyEnter,  // an Enter within a moment of the dialog's coming up: the game's, not the name's
    Tab,         // Tab or Shift+Tab: the name box is the only control
    Scores,      // F2
    Escape,
    Quit,        // Ctrl+Q
};
std::string nameDialogKeyAnnouncement(NameDialogKey key, bool nameOffered);

// The name dialog's words: its name and the name box's, as a screen reader says them, and the
// message it shows.  The 31 spaces after "Congratulations!" push the rest onto the next line.
inline constexpr const char* kNameDialogName = "New high score";
inline constexpr const char* kNameBoxName = "Your name or initials";
inline constexpr const char* kNameDialogMessage =
    "Congratulations!                               You have earned a new high score!  "
    "Enter your name or initials below:";

// What an Options menu item that is not checked says after its caption: a checked one is said
// to be checked by the screen reader itself.
inline constexpr const char* kNotChecked = ", not checked";

// The name dialog's description as it opens: how the game ended, if given, then the advice.
std::string nameDialogDescription(const std::string& howTheGameEnded, bool nameOffered);

// What the help window says as it opens: the keys that read, print, size and close it.
std::string helpWindowAnnouncement();

// What the help window says once Alt+L or Alt+S has made its text large or small.
std::string helpSizeAnnouncement(bool large);

// The About panel's text as it is said: its title's lines as one sentence, then its details'
// lines run together as the sentences they wrap.
std::string aboutAnnouncement(const std::string& title, const std::string& details);

// The score columns read in order, each word or name with its points and the game's total,
// "score so far" while the game goes on: "This game: APPLE 900, LEMON 0, score 900. High
// scores: ANN 5000."
std::string scoreSummary(const GameSession& session, const ScoreBook& book);
