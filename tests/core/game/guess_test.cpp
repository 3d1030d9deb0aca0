// Typing and judging guesses, and the flow of a game.
#include <gtest/gtest.h>

#include <optional>

#include "game_fixture.h"
#include "core/game/scoring.h"

TEST(TypeCharacter, OnlyLettersReachTheBoxAsCapitalsAndEveryKeyClearsTheHint)
{
    GameFixture g;
    g.layOut(1);
    struct Case { char32_t typed; std::optional<char> received; };
    // The signs @ and [ stand just outside A to Z, and ` and { just outside a to z, so a range
    // check that is off by one fails here. The last three are characters beyond ASCII, which must
    // be refused and not cut down to a char.
    const Case cases[] = {
        {U'a', 'A'}, {U'z', 'Z'}, {U'A', 'A'}, {U'Z', 'Z'},
        {U'5', std::nullopt}, {U' ', std::nullopt}, {U'.', std::nullopt}, {27, std::nullopt},
        {U'@', std::nullopt}, {U'[', std::nullopt}, {U'`', std::nullopt}, {U'{', std::nullopt},
        {U'~', std::nullopt}, {0xE9, std::nullopt}, {0x416, std::nullopt}, {0x1F600, std::nullopt},
    };
    for (const Case& c : cases) {
        // Both are set afresh for each case: the box must start empty for the comparison below,
        // and the hint must be showing for its clearing to be seen, also after a key that types
        // nothing.
        g.session.guess.clear();
        g.session.hint = Hint::WordLength;
        const std::optional<AnswerEdit> edit = typeCharacter(g.session, c.typed, {0, 0});
        EXPECT_EQ(edit.has_value(), c.received.has_value()) << static_cast<int>(c.typed);
        EXPECT_EQ(g.session.guess, c.received ? std::string(1, *c.received) : "")
            << static_cast<int>(c.typed);
        EXPECT_EQ(g.session.hint, Hint::None) << static_cast<int>(c.typed);
    }
    g.session.hint = Hint::BonusEarned;
    eraseCharacter(g.session, {0, 0});
    EXPECT_EQ(g.session.hint, Hint::None);
    // A word erased at once (Ctrl+ or Alt+Backspace, which the box does itself) clears it too.
    g.session.hint = Hint::WordLength;
    g.play(EraseCharacter{{0, 0}, true});
    EXPECT_EQ(g.session.hint, Hint::None);

    g.session.guess.clear();
    // The box reads A, AP, A, AP, APX, AP and then APPLE, so each backspace takes just the letter
    // before it and small and capital letters mix freely.
    g.type("ap\bpx\bPLE");
    EXPECT_EQ(g.session.guess, "APPLE");
}

// The box's selection (or its caret) is where a typed letter goes and what Backspace takes;
// each edit is returned as the change the box makes to show it.  Once the game is over the
// box is locked.
TEST(TypeCharacter, TypingAndBackspaceEditTheSelectionOrAtTheCaret)
{
    struct Case {
        const char* name;
        std::string before;
        bool gameOver;
        Move move;
        std::string after;
        std::optional<AnswerEdit> edit;
    };
    // Positions count characters, not bytes: in AÄB the caret at 2 stands after the Ä, and
    // Backspace takes the span from 1 to 2, both bytes of it. A selection made backwards comes
    // back with its ends in the order given. The box's own change returns no edit, since the box
    // shows it already.
    const Case cases[] = {
        {"letter at the caret", "APLE", false, TypeCharacter{U'p', {1, 1}}, "APPLE",
         AnswerEdit{{1, 1}, "P"}},
        {"letter over a selection", "A***E", false, TypeCharacter{U'p', {1, 4}}, "APE",
         AnswerEdit{{1, 4}, "P"}},
        {"letter over the selection made backwards", "ABC", false, TypeCharacter{U'x', {3, 0}},
         "X", AnswerEdit{{3, 0}, "X"}},
        {"no letter: nothing", "ABC", false, TypeCharacter{U'1', {1, 1}}, "ABC", std::nullopt},
        {"Backspace before the caret", "APPLE", false, EraseCharacter{{2, 2}}, "APLE",
         AnswerEdit{{1, 2}, ""}},
        {"Backspace on a selection", "* * * * *", false, EraseCharacter{{0, 9}}, "",
         AnswerEdit{{0, 9}, ""}},
        {"Backspace at the start", "APPLE", false, EraseCharacter{{0, 0}}, "APPLE", std::nullopt},
        {"Backspace after a character of two bytes", "AÄB", false, EraseCharacter{{2, 2}}, "AB",
         AnswerEdit{{1, 2}, ""}},
        {"letter after a character of two bytes", "ÄB", false, TypeCharacter{U'c', {1, 1}},
         "ÄCB", AnswerEdit{{1, 1}, "C"}},
        {"letter once the game is over", "* * * * *", true, TypeCharacter{U'a', {9, 9}},
         "* * * * *", std::nullopt},
        {"Backspace once the game is over", "APPLE", true, EraseCharacter{{5, 5}}, "APPLE",
         std::nullopt},
        {"the box's own change", "APPLE", false, EditAnswer{"APPLEPIE"}, "APPLEPIE", std::nullopt},
    };
    for (const Case& c : cases) {
        GameFixture g;
        g.layOut(1);
        // Text and lock are set directly, after the layout, so that a case can start from stars or
        // from a finished game without playing up to it.
        g.session.guess = c.before;
        g.session.gameOver = c.gameOver;
        const Events events = g.play(c.move);
        EXPECT_EQ(g.session.guess, c.after) << c.name;
        EXPECT_EQ(events.answerEdited, c.edit) << c.name;
    }
}

TEST(SubmitAnswer, LengthHintAlsoWhileTheNextWordIsPending)
{
    GameFixture g;
    g.layOut(1);
    // Entries too short and too long, counted in characters: none of them is judged, so the word
    // stays open and costs nothing.
    for (const char* entry : {"", "APPL", "APPLES", "ÄPPLES"}) {
        g.session.guess = entry;
        g.enter();
        EXPECT_EQ(g.view().hintLine, "All words are  5 letters") << entry;
        EXPECT_FALSE(g.session.wordJudged);
        EXPECT_TRUE(g.session.judged.empty());
    }
    g.session.guess = "ÄPPLE";  // five characters, six bytes: judged, and wrong
    g.enter();
    EXPECT_EQ(g.session.guess, "* * * * *");
    EXPECT_TRUE(g.session.wordJudged);
    // The word is judged by now, yet Enter does not go on to the next one: the length is checked
    // first, and the stars fail it. The word number therefore stays at 1.
    g.enter();  // the stars are nine characters
    EXPECT_EQ(g.view().hintLine, "All words are  5 letters");
    EXPECT_TRUE(g.session.wordJudged);
    EXPECT_EQ(wordNumber(g.session), 1);
}

TEST(SubmitAnswer, RightGuessUncoversTheWordAndKeepsTheText)
{
    GameFixture g;
    g.layOut(3, {0.5, 0.5});  // BEGIN in column 3
    // Square 7 lies in the word's column, so one letter is showing before the guess; the other
    // four can be uncovered only by the right answer.
    peek(g.game, 7);
    g.guess("begin");
    const GameView view = g.view();
    EXPECT_EQ(view.answerText, "BEGIN");
    EXPECT_EQ(view.answerFace, colours::AnswerRight);
    for (int square : {2, 7, 12, 17, 22})
        EXPECT_FALSE(view.squares[square].empty()) << square;
    EXPECT_EQ(view.wordMarks[0].face, colours::Magenta);
    EXPECT_TRUE(view.optionsEnabled);
    // A second Enter on the same five letters lays out the next word.
    g.random.push({0.0, 0.0, 0.0});
    // The text was kept, so it passes the length check again, and as the word is already judged
    // Enter moves on. The list of judged words stays at one, which shows that the word was not
    // scored twice.
    g.enter();
    EXPECT_EQ(wordNumber(g.session), 2);
    EXPECT_EQ(g.view().answerText, "");
    EXPECT_EQ(g.session.judged.size(), 1u);
}

TEST(SubmitAnswer, TheComparisonIsExact)
{
    GameFixture g;
    g.layOut(1);
    // Set past typeCharacter, which would have made capitals of it. The length is right, so the
    // guess is judged, and it is wrong by its case alone.
    g.session.guess = "apple";  // pasted, so no capitals
    g.enter();
    EXPECT_EQ(g.session.guess, "* * * * *");
    ASSERT_EQ(g.session.judged.size(), 1u);
    EXPECT_FALSE(g.session.judged[0].right);
    EXPECT_EQ(g.session.judged[0].points, 0);
    EXPECT_EQ(g.view().answerFace, colours::AnswerNewWord);  // a wrong guess keeps the colour
}

TEST(SubmitAnswer, WordFoundWhollyByPeeksScoresItsUnspentTries)
{
    GameFixture g;
    g.book.playLevel = PlayLevel::Medium;
    g.book.wordSet = WordSet::AllWords;
    g.layOut(1, {0.0, 0.0, 0.0});
    // The word lies in the top row, squares 0 to 4, so each peek finds a letter and the fifth
    // completes the word. It is judged then without any Enter, and the three tries left count 50
    // each.
    for (int square = 0; square < 5; ++square)
        peek(g.game, square);
    ASSERT_EQ(g.session.judged.size(), 1u);
    EXPECT_EQ(g.session.judged[0].points, 300);  // 100 + 3 * 50 + 25 + 25
    EXPECT_EQ(g.view().gamePoints, "300\n");
}

// Five words right, the bonus word, and the columns as they read at the end.
TEST(GameFlow, FiveRightEarnTheBonusWord)
{
    for (bool bonusRight : {true, false}) {
        SCOPED_TRACE(bonusRight ? "bonus word right" : "bonus word wrong");
        GameFixture g;
        const char* words[] = {"APPLE", "AWAKE", "BEGIN", "BERRY", "BIRDS"};
        // Each word is guessed without a peek and earns the full 1100.
        for (int n = 0; n < 5; ++n) {
            g.layOut(n + 1);
            g.guess(words[n]);
        }
        // The fifth word is judged but the game stays open: the sixth mark and the bonus sign
        // appear, and the bonus word is laid out only by the next move.
        GameView view = g.view();
        EXPECT_TRUE(view.bonusSignShown);
        EXPECT_TRUE(view.wordMarks[5].shown);
        EXPECT_EQ(view.hintLine, "5 right in a row!");
        EXPECT_FALSE(g.session.gameOver);
        ASSERT_TRUE(g.session.wordJudged);

        // Half a step past 5 puts the draw in the middle of the sixth of 400 equal parts, where
        // rounding cannot tip it into a neighbouring one.
        g.random.push({5.5 / 400, 0.0, 0.0});  // BLACK
        peek(g.game, 0);                        // lays out word 6 and peeks on it
        EXPECT_EQ(wordNumber(g.session), 6);
        g.guess(bonusRight ? "BLACK" : "BLOCK");
        EXPECT_TRUE(g.session.gameOver);
        // The view is a snapshot, so it has to be taken again after the guess.
        view = g.view();
        EXPECT_FALSE(view.bonusSignShown);
        EXPECT_TRUE(view.wordMarks[5].shown);
        EXPECT_EQ(view.wordMarks[5].face, colours::Magenta);
        // A wrong bonus word leaves five right: the hint shows once more.
        EXPECT_EQ(view.hintLine, bonusRight ? "" : "5 right in a row!");
        EXPECT_EQ(view.gameWords, "APPLE\nAWAKE\nBEGIN\nBERRY\nBIRDS\nBLACK\n\nscore\n");
        // The peek at square 0 also counts against the bonus word, which brings 950 where an
        // unpeeked word brings 1100. The totals are 5 * 1100 + 950 = 6450, or 5500 when the bonus
        // word is wrong and adds 0.
        EXPECT_EQ(view.gamePoints,
                  bonusRight ? "1100\n1100\n1100\n1100\n1100\n950\n-------\n6450\n"
                             : "1100\n1100\n1100\n1100\n1100\n0\n-------\n5500\n");
        EXPECT_TRUE(view.answerLocked);
        EXPECT_TRUE(view.playAgainShown);
        EXPECT_TRUE(g.game.events.gameEnded);
        EXPECT_TRUE(g.game.events.placeEarned);
    }
}

TEST(GameFlow, FourRightEndTheGameAfterTheFifthWord)
{
    GameFixture g;
    // The third guess has the right length, so it is judged, and it breaks the row of five. No
    // bonus word follows.
    const char* guesses[] = {"APPLE", "AWAKE", "XXXXX", "BERRY", "BIRDS"};
    for (int n = 0; n < 5; ++n) {
        EXPECT_FALSE(g.session.gameOver) << "before word " << n + 1;
        g.layOut(n + 1);
        g.guess(guesses[n]);
    }
    EXPECT_TRUE(g.session.gameOver);
    const GameView view = g.view();
    EXPECT_FALSE(view.wordMarks[5].shown);
    EXPECT_FALSE(view.bonusSignShown);
    EXPECT_EQ(view.hintLine, "");
    // The column lists the answers, not what was typed: BEGIN stands there although XXXXX was
    // entered, with 0 points beside it.
    EXPECT_EQ(view.gameWords, "APPLE\nAWAKE\nBEGIN\nBERRY\nBIRDS\n\nscore\n");
    EXPECT_EQ(view.gamePoints, "1100\n1100\n0\n1100\n1100\n-------\n4400\n");
    EXPECT_EQ(gameTotal(g.session), 4400);
}

TEST(GameFlow, OnlyATotalAboveTheTenthPlaceAsksForAName)
{
    // The game below totals 650. A tenth place of 650 is only equalled and earns nothing; one of
    // 649 is beaten by a single point.
    for (int tenth : {650, 649}) {
        GameFixture g;
        g.book.highScores.fill({"X", 5000});
        // Only the last place is within reach, since the nine above it hold 5000.
        g.book.highScores[9].points = static_cast<std::int16_t>(tenth);
        for (int n = 0; n < 5; ++n) {
            g.layOut(1);
            for (int i = 0; i < 9; ++i)
                peek(g.game, 10);  // 9 tries spent, no letter seen
            // Just the first word is right, so its score is the whole total; the four wrong ones
            // are there to bring the game to its end.
            g.guess(n == 0 ? "APPLE" : "WRONG");
        }
        ASSERT_EQ(gameTotal(g.session), 100 + 50 + 500);
        EXPECT_EQ(g.game.events.placeEarned, tenth == 649) << "tenth place " << tenth;
    }
}

TEST(GameFlow, AfterTheGameEndsEnterDoesNothing)
{
    GameFixture g;
    // With every place at 9000, a game of five wrong words earns none.
    g.book.highScores.fill({"X", 9000});
    for (int n = 0; n < 5; ++n) {
        g.layOut(1);
        g.guess("APPLX");
    }
    ASSERT_TRUE(g.session.gameOver);
    // This is the right answer at the right length, so if Enter still judged anything, the list
    // would grow to six and the view would change.
    g.session.guess = "APPLE";
    const GameView before = g.view();
    g.enter();
    EXPECT_EQ(g.view(), before);
    EXPECT_EQ(g.session.judged.size(), 5u);
}

TEST(GameFlow, PlayAgainStartsTheNextGame)
{
    GameFixture g;
    // Five right words earn the bonus word, so it takes a sixth round to end this game.
    for (int n = 0; n < 6; ++n) {
        g.layOut(1);
        g.guess("APPLE");
    }
    ASSERT_TRUE(g.session.gameOver);
    // Spent before the new game starts, to show that playing again does not give the free look
    // back: below it is still shown, but not enabled.
    g.session.freeLook = FreeLook::Spent;
    // Starting the next game lays out its first word at once, so the draws must be waiting before
    // the move is played.
    g.random.push({0.0, 0.0, 0.0});
    EXPECT_TRUE(g.play(PlayAgain{}).newGameStarted);
    EXPECT_FALSE(g.session.gameOver);
    EXPECT_EQ(gameTotal(g.session), 0);
    EXPECT_EQ(wordNumber(g.session), 1);
    const GameView view = g.view();
    EXPECT_FALSE(view.wordMarks[5].shown);
    // The marks of the words guessed right go back to purple as well, so nothing of the last
    // game's result remains on them.
    for (const MarkView& mark : view.wordMarks)
        EXPECT_EQ(mark.face, colours::Purple);
    EXPECT_TRUE(view.freeLookShown);
    EXPECT_FALSE(view.freeLookEnabled);
    EXPECT_FALSE(view.playAgainShown);
    EXPECT_FALSE(view.answerLocked);
    EXPECT_EQ(view.answerFace, colours::AnswerNewWord);
    EXPECT_EQ(view.gameWords, "");
    EXPECT_EQ(view.gamePoints, "");
    EXPECT_EQ(g.session.answer, "APPLE");
}
