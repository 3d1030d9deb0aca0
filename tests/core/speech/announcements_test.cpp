// What a player hears after each move, worked out from the game it left and what it made
// happen.
#include <gtest/gtest.h>

#include <functional>

#include "core/speech/announcements.h"
#include "game_fixture.h"

namespace {

// What a case does to the game: plays moves or sets the game up.
using Steps = std::function<void(GameFixture&)>;
// The action heard: moves, and what the last made happen.
using Action = std::function<Events(GameFixture&)>;

// Every word is APPLE in row 1: A on square 0, L on square 3; square 10 holds no letter.
void peeks(GameFixture& g, std::initializer_list<int> squares)
{
    // Each peek spends one of the word's peeks, even on a square peeked before. Callers that only
    // want the count to go down pass blanks from 10 up, because peeking all five letters, 0 to 4,
    // judges the word.
    for (int square : squares)
        g.play(PeekAt{square});
}

// Called on a fresh word, this guesses count words without a peek, for 1100 points each, and
// leaves the word after them laid out: rightWords(g, 4) stands on word 5 with 4400 points. A fifth
// right word in a row earns the bonus word, so the game goes on after it.
void rightWords(GameFixture& g, int count)
{
    for (int i = 0; i < count; ++i) {
        g.guess("APPLE");
        // Once the game is over there is no next word to lay out, and Enter is the key for playing
        // again.
        if (!g.session.gameOver)
            g.enter();  // the next word
    }
}

struct Case {
    const char* name;
    Steps before;  // brings the game to where the action starts
    // Only the events returned here reach announcementOf; those of the moves in before are
    // dropped.
    Action action;
    // The whole sentence, compared exactly; an empty one means that nothing is said.
    std::string heard;
};

// Each row has its own game with ten peeks a word, and the count heard is what the action leaves:
// square 10 peeked twice gives 10 - 2 = 8. A repeat is pointed out for a blank but not for a
// letter. Peeks lower the points: APPLE brings 1100 with none and 350 when all five letters were
// peeked.
const Case kCases[] = {
    {"letter", [](GameFixture&) {}, [](GameFixture& g) { return g.play(PeekAt{3}); },
     "L, 9 peeks left"},
    {"blank", [](GameFixture&) {}, [](GameFixture& g) { return g.play(PeekAt{10}); },
     "blank, 9 peeks left"},
    {"blank peeked before", [](GameFixture& g) { g.play(PeekAt{10}); },
     [](GameFixture& g) { return g.play(PeekAt{10}); }, "blank, peeked before, 8 peeks left"},
    {"letter peeked before", [](GameFixture& g) { g.play(PeekAt{3}); },
     [](GameFixture& g) { return g.play(PeekAt{3}); }, "L, 8 peeks left"},
    {"one peek left", [](GameFixture& g) { peeks(g, {10, 11, 12, 13, 14, 15, 16, 17}); },
     [](GameFixture& g) { return g.play(PeekAt{18}); }, "blank, 1 peek left"},
    {"last peek offers the free look",
     [](GameFixture& g) { peeks(g, {10, 11, 12, 13, 14, 15, 16, 17, 18}); },
     [](GameFixture& g) { return g.play(PeekAt{3}); }, "L, no peeks left, the free look is offered"},
    {"last peek once the free look is spent",
     [](GameFixture& g) {
         // Setting the state directly takes the offer away without touching the count. Nine blanks
         // then leave one peek, square 19 takes it, and the sentence ends at "no peeks left".
         g.session.freeLook = FreeLook::Spent;
         peeks(g, {10, 11, 12, 13, 14, 15, 16, 17, 18});
     },
     [](GameFixture& g) { return g.play(PeekAt{19}); }, "blank, no peeks left"},
    {"free look used",
     [](GameFixture& g) { peeks(g, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}); },
     [](GameFixture& g) { return g.play(UseFreeLook{}); }, "Free look used: 1 peek left"},
    {"right guess", [](GameFixture&) {}, [](GameFixture& g) { return g.guess("apple"); },
     "Right: APPLE, 1100 points. Press Enter for the next word"},
    {"wrong guess", [](GameFixture&) {}, [](GameFixture& g) { return g.guess("lemon"); },
     "Wrong: the word was APPLE. For the next word, press Ctrl+A, type any five letters and "
     "press Enter, or press Enter on a square, which peeks there too"},
    {"the fifth letter peeked judges the word", [](GameFixture& g) { peeks(g, {0, 1, 2, 3}); },
     [](GameFixture& g) { return g.play(PeekAt{4}); },
     "E. Right: APPLE, 350 points. Press Enter for the next word, with a peek at this square"},
    {"short guess", [](GameFixture&) {}, [](GameFixture& g) { return g.guess("APP"); },
     "All words are  5 letters"},
    {"Enter on the stars of a wrong guess", [](GameFixture& g) { g.guess("LEMON"); },
     [](GameFixture& g) { return g.enter(); },
     "All words are  5 letters. For the next word, press Ctrl+A, type any five letters and "
     "press Enter, or press Enter on a square, which peeks there too"},
    {"next word by Enter", [](GameFixture& g) { g.guess("APPLE"); },
     [](GameFixture& g) { return g.enter(); }, "Word 2: 10 peeks left"},
    {"next word by a peek", [](GameFixture& g) { g.guess("LEMON"); },
     [](GameFixture& g) { return g.play(PeekAt{10}); }, "Word 2: blank, 9 peeks left"},
    {"last word of the game laid out", [](GameFixture& g) { rightWords(g, 3); g.guess("APPLE"); },
     [](GameFixture& g) { return g.enter(); }, "Word 5: 10 peeks left"},
    {"bonus word earned", [](GameFixture& g) { rightWords(g, 4); },
     [](GameFixture& g) { return g.guess("APPLE"); },
     "Right: APPLE, 1100 points. 5 right in a row: bonus word earned. Press Enter for the next word"},
    {"bonus word laid out", [](GameFixture& g) { rightWords(g, 4); g.guess("APPLE"); },
     [](GameFixture& g) { return g.enter(); }, "Bonus word: 10 peeks left"},
    {"game over with a place", [](GameFixture& g) { rightWords(g, 4); },
     [](GameFixture& g) { return g.guess("LEMON"); },
     "Wrong: the word was APPLE. Game over: 4400 points in all, a place in the high scores"},
    {"game over without a place",
     [](GameFixture& g) {
         // The game ends with 4 x 1100 + 0 = 4400 points, less than the 9000 now in the last
         // place, so it earns no place.
         g.book.highScores.back().points = 9000;
         rightWords(g, 4);
     },
     [](GameFixture& g) { return g.guess("LEMON"); },
     "Wrong: the word was APPLE. Game over: 4400 points in all, no place in the high scores. "
     "Press Enter to play again"},
    {"bonus word missed", [](GameFixture& g) { rightWords(g, 5); g.enter(); },
     [](GameFixture& g) { return g.guess("LEMON"); },
     "Wrong: the word was APPLE. 5 right in a row! Game over: 5500 points in all, a place in "
     "the high scores"},
    {"new game", [](GameFixture& g) { rightWords(g, 4); g.guess("LEMON"); },
     [](GameFixture& g) { return g.play(PlayAgain{}); }, "New game. Word 1: 10 peeks left"},
    {"peek once the game is over", [](GameFixture& g) { rightWords(g, 4); g.guess("LEMON"); },
     [](GameFixture& g) { return g.play(PeekAt{3}); }, ""},
    {"a letter typed", [](GameFixture&) {}, [](GameFixture& g) { return g.type("A"); }, ""},
};

TEST(Announcements, EveryChangeAPlayerSeesIsSaid)
{
    for (const Case& c : kCases) {
        // A failed EXPECT_EQ does not end the loop, so the trace is what tells which row went
        // wrong.
        SCOPED_TRACE(c.name);
        GameFixture g;
        g.layOut(1);
        c.before(g);
        const Events happened = c.action(g);
        // The session and the book are read as the action left them, so the counts and totals
        // heard already include it.
        EXPECT_EQ(announcementOf(g.session, g.book, happened), c.heard);
    }
}

// The peeks left count down from what the level allows: 8 on Medium Play, 7 on Hard Play.
TEST(Announcements, PeeksLeftFollowThePlayLevel)
{
    struct LevelCase {
        PlayLevel playLevel;
        // The count heard is the level's peeks less these and less the one heard: Medium Play with
        // 6 gives 8 - 6 - 1 = 1, and Hard Play with 6 gives 7 - 6 - 1 = 0, which brings the offer
        // of the free look.
        int peeksBefore;  // blanks peeked before the one heard
        std::string heard;
    };
    const LevelCase cases[] = {
        {PlayLevel::Medium, 0, "blank, 7 peeks left"},
        {PlayLevel::Medium, 6, "blank, 1 peek left"},
        {PlayLevel::Medium, 7, "blank, no peeks left, the free look is offered"},
        {PlayLevel::Hard, 0, "blank, 6 peeks left"},
        {PlayLevel::Hard, 5, "blank, 1 peek left"},
        {PlayLevel::Hard, 6, "blank, no peeks left, the free look is offered"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.playLevel)) + "/"
                     + std::to_string(c.peeksBefore));
        GameFixture g;
        g.book.playLevel = c.playLevel;
        g.layOut(1);
        // With at most seven peeks this stays within squares 10 to 16, so square 20 is still
        // unpeeked and "peeked before" cannot enter the sentence.
        for (int i = 0; i < c.peeksBefore; ++i)
            g.play(PeekAt{10 + i});
        const Events happened = g.play(PeekAt{20});
        EXPECT_EQ(announcementOf(g.session, g.book, happened), c.heard);
    }
    // The next word starts again from the level's full number of peeks, not from the ten of Easy
    // Play.
    for (PlayLevel level : {PlayLevel::Medium, PlayLevel::Hard}) {
        GameFixture g;
        g.book.playLevel = level;
        g.layOut(1);
        g.guess("APPLE");
        const Events nextWord = g.enter();
        EXPECT_EQ(announcementOf(g.session, g.book, nextWord),
                  level == PlayLevel::Medium ? "Word 2: 8 peeks left" : "Word 2: 7 peeks left");
        // Seven blanks use up the peeks of Hard Play but leave one on Medium Play, which square 17
        // takes, so both levels reach the free look with none left.
        peeks(g, {10, 11, 12, 13, 14, 15, 16});
        if (level == PlayLevel::Medium)
            g.play(PeekAt{17});
        // The free look gives one peek whatever the level, so both hear the same sentence.
        const Events freeLook = g.play(UseFreeLook{});
        EXPECT_EQ(announcementOf(g.session, g.book, freeLook), "Free look used: 1 peek left");
    }
}

// What is said when the window opens, and what the answer box says it is for.
TEST(Announcements, StartUpAndTheAnswerBoxSayWhereTheGameStands)
{
    GameFixture g;
    g.book.playLevel = PlayLevel::Hard;
    g.layOut(1);
    EXPECT_EQ(startAnnouncement(g.session, g.book),
              "Hard Play. Word 1: 7 peeks left. The arrows move on the board, Enter peeks, "
              "Shift+Tab leads to the answer box, F2 reads the scores");
    // No move is made in between, so the count follows the level in the book at the time of the
    // call: the same unpeeked word drops from 7 peeks to none. A level without a name also loses
    // the opening "... Play." part.
    g.book.playLevel = PlayLevel{9};  // a level a hand-edited file may hold
    EXPECT_EQ(startAnnouncement(g.session, g.book),
              "Word 1: no peeks left. The arrows move on the board, Enter peeks, "
              "Shift+Tab leads to the answer box, F2 reads the scores");

    g.book.playLevel = PlayLevel::Easy;
    EXPECT_EQ(answerBoxAdvice(g.session), "Type the hidden word and press Enter. F2 reads the scores");
    g.guess("APPLE");
    EXPECT_EQ(answerBoxAdvice(g.session), "Press Enter for the next word. F2 reads the scores");
    g.enter();
    g.guess("LEMON");
    EXPECT_EQ(answerBoxAdvice(g.session),
              "For the next word, press Ctrl+A, type any five letters and press Enter, or press "
              "Enter on a square, which peeks there too. F2 reads the scores");
    // Word 1 was right and word 2 wrong. Each round leaves a judged word and misses the next, so
    // words 3, 4 and 5 are used up and the game ends without a bonus word.
    for (int i = 0; i < 3; ++i) {
        // After a wrong guess, Enter is refused until the box holds five letters, so the
        // backspaces clear it before typing. These letters only open the next word; they are not
        // judged as a guess at it.
        g.type("\b\b\b\b\b\b\b\b\bAPPLE");
        g.enter();
        g.guess("LEMON");
    }
    ASSERT_TRUE(g.session.gameOver);
    EXPECT_EQ(answerBoxAdvice(g.session), "Game over: press Enter to play again. F2 reads the scores");
}

TEST(Announcements, RefusedPeekSaysSoAndTheWayToTheFreeLookAndTheAnswerBox)
{
    GameFixture g;
    g.layOut(1);
    peeks(g, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    // The ten blanks above spent the whole allowance, so this eleventh peek is turned down.
    Events refused = g.play(PeekAt{20});
    EXPECT_TRUE(refused.peekRefused);
    // With the flag cleared, an empty announcement shows that the refused peek set off nothing
    // else that is spoken.
    refused.peekRefused = false;  // nothing else happened
    EXPECT_EQ(announcementOf(g.session, g.book, refused), "");
    EXPECT_EQ(refusedPeekAnnouncement(g.session),
              "No peeks left. Shift+Tab reaches the free look, Shift+Tab twice the answer box");
    // The free look allows exactly one more peek: square 20, refused before, is now taken, and
    // square 21 is refused. With the free look gone, the answer box is one Shift+Tab away instead
    // of two.
    g.play(UseFreeLook{});
    EXPECT_FALSE(g.play(PeekAt{20}).peekRefused);
    EXPECT_TRUE(g.play(PeekAt{21}).peekRefused);
    EXPECT_EQ(refusedPeekAnnouncement(g.session), "No peeks left. Shift+Tab leads to the answer box");
}

TEST(ScoreSummary, ReadsEachWordAndNameWithItsPointsInOrder)
{
    GameFixture g;
    g.layOut(1);
    EXPECT_EQ(scoreSummary(g.session, g.book), "This game: no word judged yet. High scores: none yet.");
    g.book.highScores[0] = {"ANN", 2400};
    // A place with negative points is still read out, unlike in tableOf, which leaves out places
    // without points above zero.
    g.book.highScores[1] = {"BOB SMITH", -5};
    rightWords(g, 2);
    g.guess("LEMON");
    // A missed word is listed with 0 points, and the total, 1100 + 1100 + 0 = 2200, is called
    // "score so far" while the game goes on.
    EXPECT_EQ(scoreSummary(g.session, g.book),
              "This game: APPLE 1100, APPLE 1100, APPLE 0, score so far 2200. "
              "High scores: ANN 2400, BOB SMITH -5.");
    g.type("\b\b\b\b\b\b\b\b\bAPPLE");
    g.enter();
    rightWords(g, 1);
    g.guess("LEMON");
    // The fifth word ends the game, so "so far" is dropped: 3 x 1100 = 3300. That beats ANN's
    // 2400, yet the table reads as before, since no name has been entered.
    EXPECT_EQ(scoreSummary(g.session, g.book),
              "This game: APPLE 1100, APPLE 1100, APPLE 0, APPLE 1100, APPLE 0, score 3300. "
              "High scores: ANN 2400, BOB SMITH -5.");
}

} // namespace

// What a move says comes from what it made happen as well as from the game it left.
TEST(Announcements, AMoveSaysARefusalOrTheOptionChosenOrWhatChanged)
{
    struct Case { const char* name; Move move; std::string said; };
    // Squares run along the rows, five to a row: 2 lies in row 1, 22 in row 5, and 0 and 24 are
    // the two ends. A step is spoken only when it would leave the grid; from 12 up to 7 nothing is
    // said.
    const Case cases[] = {
        {"a refused peek", PeekAt{20},
         "No peeks left. Shift+Tab reaches the free look, Shift+Tab twice the answer box"},
        {"the free look", UseFreeLook{}, "Free look used: 1 peek left"},
        {"a step up off the grid", StepFrom{2, Direction::Up}, "Row 1 is the top row"},
        {"a step down off the grid", StepFrom{22, Direction::Down}, "Row 5 is the bottom row"},
        {"a step left before the first square", StepFrom{0, Direction::Left},
         "Row 1 column 1 is the first square"},
        {"a step right past the last square", StepFrom{24, Direction::Right},
         "Row 5 column 5 is the last square"},
        {"a step inside the grid", StepFrom{12, Direction::Up}, ""},
    };
    for (const Case& c : cases) {
        GameFixture g;
        g.layOut(1);
        // With all ten peeks spent and the free look unused, one set-up serves both the refused
        // peek and the free look, and the steps are unaffected.
        peeks(g, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
        const Events happened = g.play(c.move);
        EXPECT_EQ(announcementOf(g.session, g.book, happened), c.said) << c.name;
    }
}

// A level chosen says the peeks it gives: the word's own when chosen before its first peek,
// each word's when chosen between words or after a game.
TEST(Announcements, AnOptionChosenSaysWhatItChanged)
{
    struct Case { const char* name; std::function<void(GameFixture&)> before; ::Move move; std::string said; };
    // The wording depends on when the level is chosen: on an unpeeked word it changes that word,
    // hence "7 peeks left", while on a judged word or after a game it tells what later words get,
    // hence "8 peeks a word".
    const Case cases[] = {
        {"a level before the first peek", [](GameFixture&) {}, ChoosePlayLevel{PlayLevel::Hard},
         "Hard Play chosen, 7 peeks left"},
        {"a level between words", [](GameFixture& g) { g.guess("APPLE"); },
         ChoosePlayLevel{PlayLevel::Medium}, "Medium Play chosen, 8 peeks a word"},
        {"a level after a game",
         [](GameFixture& g) {
             for (int word = 0; word < 5; ++word) {
                 g.guess("LEMON");
                 // The peek both leaves the judged word and opens the next, so the box need not be
                 // cleared first. After the fifth miss the game is over and no word follows.
                 if (!g.session.gameOver)
                     g.play(PeekAt{10});  // the next word, and a peek on it
             }
         },
         ChoosePlayLevel{PlayLevel::Easy}, "Easy Play chosen, 10 peeks a word"},
        {"a word set", [](GameFixture&) {}, ChooseWordSet{WordSet::AllWords}, "All Words chosen"},
    };
    for (const Case& c : cases) {
        GameFixture g;
        g.layOut(1);
        c.before(g);
        const Events happened = g.play(c.move);
        // A choice that was not taken would make the sentence meaningless, so the test stops here,
        // leaving the remaining rows unrun.
        ASSERT_TRUE(happened.optionChosen) << c.name;
        EXPECT_EQ(announcementOf(g.session, g.book, happened), c.said) << c.name;
    }
}

// A name entered says its place; the board's own requests say where letters go and why the
// Options menu is locked.
TEST(Announcements, ANameEnteredAndTheBoardsRequestsAreSaid)
{
    GameFixture g;
    // The finished game is set up by hand instead of played: one right word worth 750 points is
    // enough for Kim to take place 1.
    g.session.judged = {{"APPLE", 750, true}};
    g.session.gameOver = true;
    EXPECT_EQ(announcementOf(g.session, g.book, g.play(EnterName{"Kim"})),
              "Kim entered in place 1. Press Enter to play again");
    EXPECT_EQ(announcementOf(g.session, g.book, g.play(EnterName{""})), "");

    GameFixture board;
    board.layOut(1);
    // The key named depends on the square: from the middle of the board Tab leads to the answer
    // box, from the first square Shift+Tab does.
    EXPECT_EQ(squareLetterAdvice(kSquareCount / 2, board.session),
              "Letters go in the answer box: press Tab");
    EXPECT_EQ(squareLetterAdvice(0, board.session), "Letters go in the answer box: press Shift+Tab");
    peeks(board, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    // Once the peeks are gone the free look lies between the board and the answer box, so the way
    // back takes one more Shift+Tab.
    EXPECT_EQ(squareLetterAdvice(0, board.session),
              "Letters go in the answer box: press Shift+Tab twice");
    EXPECT_EQ(lockedOptionsAnnouncement(), "Options can be changed once the word is judged");
}

TEST(Announcements, TheOtherWindowsSayTheirKeysAndText)
{
    EXPECT_EQ(nameEntryAdvice(false), "Type your name and press Enter");
    EXPECT_EQ(nameEntryAdvice(true),
              "Press Enter to keep the name offered, or type another and press Enter");
    // An empty text adds no leading ". "; otherwise the text and the advice are joined by one, as
    // in the next check.
    EXPECT_EQ(nameDialogDescription("", false), "Type your name and press Enter");
    EXPECT_EQ(nameDialogDescription("Game over: 750 points in all", true),
              "Game over: 750 points in all. Press Enter to keep the name offered, or type "
              "another and press Enter");
    EXPECT_EQ(helpWindowAnnouncement(),
              "The arrows read the text, Alt+P prints it, Alt+L and Alt+S make it large and "
              "small, Escape closes the window");
    // Line breaks are spoken differently in the two texts: in the first each becomes a comma and a
    // space, in the second just a space, since its lines are running sentences broken for width.
    EXPECT_EQ(aboutAnnouncement("Lexipeek\nby Quorvane Software\nVersion 1.0",
                                "Lexipeek 1.0.0 is free software,\ngiven under the MIT licence,\n"
                                "without any warranty.\nThe licence text is installed as\n/x/copyright"),
              "Lexipeek, by Quorvane Software, Version 1.0. Lexipeek 1.0.0 is free software, "
              "given under the MIT licence, without any warranty. The licence text is installed "
              "as /x/copyright");
}
