#include "core/speech/announcements.h"

#include <algorithm>
#include <vector>

#include "core/view/game_view.h"
#include "core/game/scoring.h"
#include "core/view/tab_order.h"

namespace {

const char* const kNextWordAfterRight = "Press Enter for the next word";
// A word judged by its last letter peeked leaves the keyboard on that square, where Enter
// lays out the next word and peeks at the square as well.
const char* const kNextWordAfterRightOnSquare =
    "Press Enter for the next word, with a peek at this square";
const char* const kNextWordAfterWrong =
    "For the next word, press Ctrl+A, type any five letters and press Enter, "
    "or press Enter on a square, which peeks there too";

std::string join(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) {
        if (part.empty())
            continue;
        if (!text.empty())
            text += text.back() == '!' ? " " : ". ";
        text += part;
    }
    return text;
}

std::string peeksLeft(int left)
{
    if (left <= 0)
        return "no peeks left";
    return std::to_string(left) + (left == 1 ? " peek left" : " peeks left");
}

std::string wordTitle(const GameSession& s)
{
    const int number = wordNumber(s);
    if (number > kWordsPerGame)
        return "Bonus word";
    std::string title = "Word ";
    title += std::to_string(number);
    return title;
}

std::string peeksLeft(const GameSession& s, const ScoreBook& book)
{
    return peeksLeft(rulesOf(book.playLevel).peeks - s.triesUsed);
}

std::string newWord(const GameSession& s, const ScoreBook& book)
{
    return wordTitle(s) + ": " + peeksLeft(s, book);
}

// The peek just made: its letter or "blank", whether the square was peeked before, the peeks
// left and the free look when it is offered.
std::string peekOf(const GameSession& after, const ScoreBook& book, const Events& happened)
{
    const char letter = after.letters[after.lastPeek];
    std::string text = letter != 0 ? std::string(1, letter) : std::string("blank");
    if (happened.peekedBefore && letter == 0)
        text += ", peeked before";
    if (after.wordJudged)
        return text;  // the verdict follows
    text += ", " + peeksLeft(after, book);
    if (happened.freeLookOffered)
        text += ", the free look is offered";
    return text;
}

// The verdict on the word just judged, its points or the hidden word, and the way on; onSquare
// when the keyboard is on a square (the word was judged by a peek).
std::string verdictOf(const GameSession& after, const ScoreBook& book, bool onSquare)
{
    const JudgedWord& word = after.judged.back();
    std::vector<std::string> parts;
    if (word.right)
        parts.push_back("Right: " + word.word + ", " + std::to_string(word.points) + " points");
    else
        parts.push_back("Wrong: the word was " + word.word);
    // The hint line of the fifth right word says what the bonus sign shows: one sentence.
    if (bonusEarned(after) && after.judged.size() == kWordsPerGame)
        parts.push_back("5 right in a row: bonus word earned");
    else if (after.hint != Hint::None)
        parts.push_back(hintText(after.hint));
    if (after.gameOver) {
        const std::int16_t total = gameTotal(after);
        std::string ending = "Game over: ";
        ending += std::to_string(total);
        ending += earnsPlace(book, total) ? " points in all, a place in the high scores"
                                          : " points in all, no place in the high scores";
        parts.push_back(ending);
        if (!earnsPlace(book, total))
            parts.push_back("Press Enter to play again");
    } else {
        parts.push_back(!word.right ? kNextWordAfterWrong
                        : onSquare  ? kNextWordAfterRightOnSquare
                                    : kNextWordAfterRight);
    }
    return join(parts);
}

// Shift+Tab pressed so many times: "Shift+Tab", "Shift+Tab twice", "Shift+Tab 3 times".
std::string shiftTabs(int presses)
{
    std::string keys = "Shift+Tab";
    if (presses == 2)
        keys += " twice";
    else if (presses > 2)
        keys += " " + std::to_string(presses) + " times";
    return keys;
}

// A word or a name with its points, added to a list read across: "APPLE 900, LEMON 0".
void addWithPoints(std::string& list, const std::string& label, int points)
{
    if (!list.empty())
        list += ", ";
    list += label;
    list += ' ';
    list += std::to_string(points);
}

// A step that met the edge of the grid: where the keyboard stays, and why.  Left and Right
// go on from the end of one row to the next, so only the first and the last squares end them.
std::string edgeOf(Direction direction)
{
    switch (direction) {
    case Direction::Up: return "Row 1 is the top row";
    case Direction::Down: return "Row 5 is the bottom row";
    case Direction::Left: return "Row 1 column 1 is the first square";
    case Direction::Right: return "Row 5 column 5 is the last square";
    }
    return {};
}

// What changed, from what the move made happen.
std::string changeOf(const GameSession& after, const ScoreBook& book, const Events& happened)
{
    if (happened.edgeMet)
        return edgeOf(*happened.edgeMet);
    std::vector<std::string> parts;
    if (happened.newGameStarted)
        parts.push_back("New game");
    if (happened.wordLaidOut && happened.peeked)
        parts.push_back(wordTitle(after) + ": " + peekOf(after, book, happened));
    else if (happened.wordLaidOut)
        parts.push_back(newWord(after, book));
    else if (happened.peeked)
        parts.push_back(peekOf(after, book, happened));
    if (happened.judged)
        parts.push_back(verdictOf(after, book, happened.peeked));
    if (happened.freeLookUsed)
        parts.push_back("Free look used: " + peeksLeft(after, book));
    if (!happened.judged && after.hint == Hint::WordLength) {
        parts.push_back(hintText(after.hint));
        if (after.wordJudged && !after.gameOver)
            parts.push_back(after.judged.back().right ? kNextWordAfterRight : kNextWordAfterWrong);
    }
    return join(parts);
}

} // namespace

std::string scoreSummary(const GameSession& session, const ScoreBook& book)
{
    std::string game;
    for (const JudgedWord& word : session.judged)
        addWithPoints(game, word.word, word.points);
    // The total: the score column's own at the end of a game, the one so far while it goes on.
    if (session.gameOver)
        addWithPoints(game, "score", gameTotal(session));
    else if (!session.judged.empty())
        addWithPoints(game, "score so far", gameTotal(session));
    std::string table;
    for (const HighScore& place : book.highScores)
        if (place.points != 0)
            addWithPoints(table, shownName(place.name), place.points);

    std::string summary = "This game: ";
    summary += game.empty() ? "no word judged yet" : game;
    summary += ". High scores: ";
    summary += table.empty() ? "none yet" : table;
    summary += '.';
    return summary;
}

std::string startAnnouncement(const GameSession& session, const ScoreBook& book)
{
    // The keyboard starts on the middle square, the first stop of the board's order.
    const int toBox = tabPresses({BoardControl::Square, kSquareCount / 2},
                                 {BoardControl::AnswerBox}, true, session);
    return join({std::string(rulesOf(book.playLevel).name), newWord(session, book),
                 "The arrows move on the board, Enter peeks, " + shiftTabs(toBox)
                     + " leads to the answer box, F2 reads the scores"});
}

std::string answerBoxAdvice(const GameSession& session)
{
    std::string advice;
    if (session.gameOver)
        advice = "Game over: press Enter to play again";
    else if (session.wordJudged)
        advice = session.judged.back().right ? kNextWordAfterRight : kNextWordAfterWrong;
    else
        advice = "Type the hidden word and press Enter";
    return advice + ". F2 reads the scores";
}

// From the middle square Tab reaches the answer box; from the others Shift+Tab does, once
// more while the free-look button is offered and stands between.  Counted along the board's
// keyboard order: one Tab where it leads there, else Shift+Tab, which goes back to the board's
// last controls and passes no square on the way.
std::string squareLetterAdvice(int square, const GameSession& session)
{
    const ControlPlace from{BoardControl::Square, square};
    const ControlPlace box{BoardControl::AnswerBox};
    if (tabPresses(from, box, false, session) == 1)
        return "Letters go in the answer box: press Tab";
    return "Letters go in the answer box: press " + shiftTabs(tabPresses(from, box, true, session));
}

std::string lockedOptionsAnnouncement()
{
    return "Options can be changed once the word is judged";
}

std::string announcementOf(const GameSession& after, const ScoreBook& book,
                           const Events& happened)
{
    if (happened.peekRefused)
        return refusedPeekAnnouncement(after);
    if (happened.optionChosen == Option::PlayLevel) {
        // Chosen before the first peek, the level sets the peeks of the word under way; chosen
        // between words or games, those of the words to come.
        const bool wordUnderWay = !after.wordJudged && !after.gameOver;
        return std::string(rulesOf(book.playLevel).name) + " chosen, "
               + (wordUnderWay ? peeksLeft(after, book)
                               : std::to_string(rulesOf(book.playLevel).peeks) + " peeks a word");
    }
    if (happened.optionChosen == Option::WordSet)
        return std::string(rulesOf(book.wordSet).name) + " chosen";
    // The keyboard is back on the board, where Enter plays again.
    if (happened.placeEntered)
        return join({book.highScores[*happened.placeEntered].name + " entered in place "
                         + std::to_string(*happened.placeEntered + 1),
                     after.gameOver ? "Press Enter to play again" : ""});
    return changeOf(after, book, happened);
}

// A refused peek comes from a square, from where Shift+Tab reaches the free-look button while
// it is offered and the answer box after it.  Going back from any square, no other control
// stands between while the word is under way: the first square stands for them all.
std::string refusedPeekAnnouncement(const GameSession& session)
{
    const ControlPlace square{BoardControl::Square, 0};
    const std::string toBox =
        shiftTabs(tabPresses(square, {BoardControl::AnswerBox}, true, session));
    if (session.freeLook == FreeLook::Offered)
        return "No peeks left. "
               + shiftTabs(tabPresses(square, {BoardControl::FreeLookButton}, true, session))
               + " reaches the free look, " + toBox + " the answer box";
    return "No peeks left. " + toBox + " leads to the answer box";
}

std::string nameEntryAdvice(bool nameOffered)
{
    return nameOffered ? "Press Enter to keep the name offered, or type another and press Enter"
                       : "Type your name and press Enter";
}

std::string nameDialogLeadIn(const GameSession& session)
{
    if (session.judged.empty())
        return {};
    const JudgedWord& word = session.judged.back();
    return std::string(word.right ? "Right: " : "Wrong: ") + word.word + ". Game over: "
           + std::to_string(gameTotal(session)) + " points, a place in the high scores";
}

std::string nameDialogKeyAnnouncement(NameDialogKey key, bool nameOffered)
{
    switch (key) {
    case NameDialogKey::EarlyEnter:
        return "That Enter came too soon after the game's last one. Press Enter again to enter "
               "the name";
    case NameDialogKey::Tab:
        return "The name box is all there is here. " + nameEntryAdvice(nameOffered);
    case NameDialogKey::Scores:
        return "F2 reads the scores once the name is entered";
    case NameDialogKey::Escape:
        return "Escape does nothing here. " + nameEntryAdvice(nameOffered);
    case NameDialogKey::Quit:
        return "Ctrl+Q quits once the name is entered";
    }
    return {};
}

std::string nameDialogDescription(const std::string& howTheGameEnded, bool nameOffered)
{
    if (howTheGameEnded.empty())
        return nameEntryAdvice(nameOffered);
    return howTheGameEnded + ". " + nameEntryAdvice(nameOffered);
}

std::string helpWindowAnnouncement()
{
    return "The arrows read the text, Alt+P prints it, Alt+L and Alt+S make it large and small, "
           "Escape closes the window";
}

std::string helpSizeAnnouncement(bool large)
{
    return large ? "The text is large now, Alt+S makes it small"
                 : "The text is small now, Alt+L makes it large";
}

std::string aboutAnnouncement(const std::string& title, const std::string& details)
{
    auto lines = [](const std::string& text, const char* between) {
        std::string joined;
        std::size_t start = 0;
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            if (end > start) {
                if (!joined.empty())
                    joined += between;
                joined.append(text, start, end - start);
            }
            start = end + 1;
        }
        return joined;
    };
    return join({lines(title, ", "), lines(details, " ")});
}
