// Judging guesses, scoring and the flow of a game.
#include <gtest/gtest.h>

#include "game_fixture.h"

TEST(JudgeGuess, FiltersTypedCharacters)
{
    GameFixture g;
    g.layOut(1);
    struct Case { int typed; int received; };
    // '[' follows 'Z', '`' comes just before 'a' and '{' just after 'z', so they catch a letter
    // range that is one too wide. Backspace passes through unchanged, while Enter is consumed and
    // gives 0.
    const Case cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'Z', 'Z'}, {8, 8}, {13, 0},
        {'5', 0}, {' ', 0}, {'.', 0}, {27, 0}, {'[', 0}, {'`', 0}, {'{', 0}, {'~', 0},
        {0xE9, 0}, {0x416, 0},
    };
    for (const Case& c : cases) {
        // Put back on each pass, so that the key under test must itself clear it. Enter replaces
        // it instead, because the answer box is still empty.
        g.view.BonusInfo = "hint";
        EXPECT_EQ(JudgeGuess(g.game, c.typed), c.received) << c.typed;
        EXPECT_EQ(g.view.BonusInfo, c.typed == 13 ? "All words are  5 letters" : "") << c.typed;
    }
}

TEST(JudgeGuess, LengthHintAlsoWhileTheNextWordIsPending)
{
    GameFixture g;
    g.layOut(1);
    // None, four and six letters: a wrong length is refused before it is judged, so the word stays
    // in play and no score row is written.
    for (const char* entry : {"", "APPL", "APPLES"}) {
        g.view.Answer.text = entry;
        g.enter();
        EXPECT_EQ(g.view.BonusInfo, "All words are  5 letters") << entry;
        EXPECT_FALSE(g.session.NextWordPending);
        EXPECT_EQ(g.view.ScoreWord.text, "");
    }
    // Typing appends to what the box holds, so text left from the loop would run into the next
    // guess.
    g.view.Answer.text.clear();
    g.guess("APPLX");  // wrong
    EXPECT_EQ(g.view.Answer.text, "* * * * *");
    EXPECT_TRUE(g.session.NextWordPending);
    g.enter();  // the stars are nine characters
    EXPECT_EQ(g.view.BonusInfo, "All words are  5 letters");
    EXPECT_TRUE(g.session.NextWordPending);
    EXPECT_EQ(g.session.WordNumber, 1);
}

TEST(JudgeGuess, RightGuessUncoversTheWordAndKeepsTheText)
{
    GameFixture g;
    // For word 3 the fixture queues (3 - 1 + 0.5) / 400 = 0.00625, and 400 * 0.00625 + 1 = 3.5 is
    // cut to 3. The half keeps the draw clear of the neighbouring indices.
    g.layOut(3, {0.5, 0.5});  // BEGIN in column 3
    // Shows only the E. The other four squares of the column, which lie 5 apart, must be uncovered
    // by the guess.
    PeekCell(g.game, 7);
    g.guess("begin");
    EXPECT_EQ(g.view.Answer.text, "BEGIN");
    EXPECT_EQ(g.view.Answer.background, colours::AnswerRight);
    for (int square : {2, 7, 12, 17, 22})
        EXPECT_FALSE(g.view.Text[square].text.empty()) << square;
    EXPECT_EQ(g.view.WhichWord[0].background, colours::Magenta);
    EXPECT_FALSE(g.view.Command3.enabled);
    // A second Enter on the same five letters lays out the next word.
    g.random.push({0.0, 0.0, 0.0});
    g.enter();
    EXPECT_EQ(g.session.WordNumber, 2);
    EXPECT_EQ(g.view.Answer.text, "");
}

TEST(WordScore, ExamplesOfTheRules)
{
    struct Case { int level; int wordSet; int tries; int letters; int expected; };
    // A word earns 100, 50 for each unspent try, 100 for each letter not seen, 25 for each level
    // above 1 and 25 for the larger set. Level 3 allows 7 tries, so 3 spent leave the 4 in the
    // second case.
    const Case cases[] = {
        {1, 1, 3, 2, 750},   // 100 + 7 * 50 + 3 * 100
        {3, 2, 3, 2, 675},   // 100 + 4 * 50 + 3 * 100 + 50 + 25
        {1, 1, 0, 0, 1100},
        {2, 2, 8, 5, 150},   // every try spent, every letter seen, + 25 + 25
        {1, 2, 0, 0, 1125},  // the most a word can score
    };
    for (const Case& c : cases) {
        GameSession s;
        ScoreBook book;
        book.PlayLevel = static_cast<std::int16_t>(c.level);
        book.WordSet = static_cast<std::int16_t>(c.wordSet);
        // The score counts unspent tries from the session's allowance, which setting the level in
        // the book does not change.
        SetTriesAllowed(s, c.level);
        s.TriesUsed = c.tries;
        s.LettersShown = c.letters;
        EXPECT_EQ(WordScore(s, book), c.expected);
    }
}

TEST(WordScore, OptionsFromAnEditedFileCannotOverflowTheTotal)
{
    GameSession s;
    ScoreBook book;
    // At 25 a level the bonus alone would pass 800,000, far beyond 16 bits, so the score has to
    // stop at 32767.
    book.PlayLevel = 32767;
    s.TriesAllowed = 10;
    EXPECT_EQ(WordScore(s, book), 32767);
}

TEST(JudgeGuess, WordFoundWhollyByPeeksScoresItsUnspentTries)
{
    GameFixture g;
    // The fixture has already allowed 10 tries for easy play. The 3 unspent ones expected below
    // come from 8, so laying out the word must take the allowance from the book again.
    g.book.PlayLevel = 2;
    g.book.WordSet = 2;
    g.layOut(1, {0.0, 0.0, 0.0});
    // The fifth peek shows the last letter and scores the word without any guess being typed.
    for (int square = 0; square < 5; ++square)
        PeekCell(g.game, square);
    EXPECT_EQ(g.view.ScoreVal.text, "300\r\n");  // 100 + 3 * 50 + 25 + 25
}

// Five words right, the bonus word, and the columns as they read at the end.
TEST(GameFlow, FiveRightEarnTheBonusWord)
{
    for (bool bonusRight : {true, false}) {
        GameFixture g;
        const char* words[] = {"APPLE", "AWAKE", "BEGIN", "BERRY", "BIRDS", "BLACK"};
        for (int n = 0; n < 5; ++n) {
            g.layOut(n + 1);
            g.guess(words[n]);
        }
        EXPECT_EQ(g.session.WordsRight, 5);
        EXPECT_TRUE(g.view.BonusSign.visible);
        EXPECT_TRUE(g.view.WhichWord[5].visible);
        EXPECT_EQ(g.view.BonusInfo, "5 right in a row!");
        EXPECT_FALSE(g.session.GameOver);
        ASSERT_TRUE(g.session.NextWordPending);

        // Queued by hand, since layOut would clear the pending flag and start the word itself,
        // which is the peek's task here. 400 * 5.5 / 400 + 1 = 6.5 gives word 6.
        g.random.push({5.5 / 400, 0.0, 0.0});  // BLACK
        // The same peek also costs a try and shows the B, so a right guess earns 1100 - 50 - 100 =
        // 950.
        PeekCell(g.game, 0);                    // lays out word 6 and peeks on it
        g.guess(bonusRight ? "BLACK" : "BLOCK");
        EXPECT_TRUE(g.session.GameOver);
        EXPECT_FALSE(g.view.BonusSign.visible);
        EXPECT_TRUE(g.view.WhichWord[5].visible);
        EXPECT_EQ(g.view.BonusInfo, bonusRight ? "" : "5 right in a row!");
        EXPECT_EQ(g.view.ScoreWord.text,
                  "APPLE\r\nAWAKE\r\nBEGIN\r\nBERRY\r\nBIRDS\r\nBLACK\r\n\r\nscore\r\n");
        EXPECT_EQ(g.view.ScoreVal.text,
                  bonusRight ? "1100\r\n1100\r\n1100\r\n1100\r\n1100\r\n950\r\n-------\r\n6450\r\n"
                             : "1100\r\n1100\r\n1100\r\n1100\r\n1100\r\n0\r\n-------\r\n5500\r\n");
        // The counters are back at their starting values as soon as the game ends, so only
        // GameOver tells this state from a new game.
        EXPECT_EQ(g.session.WordNumber, 1);
        EXPECT_EQ(g.session.WordsRight, 0);
        EXPECT_TRUE(g.view.Answer.locked);
        EXPECT_TRUE(g.view.Command1.visible);
        EXPECT_TRUE(g.view.Command2.visible);
        EXPECT_EQ(g.events.highScores, 1);
    }
}

TEST(GameFlow, FourRightEndTheGameAfterTheFifthWord)
{
    GameFixture g;
    // XXXXX has five letters, so it is judged and uses up its word with 0 points; a shorter text
    // would bring only the length hint.
    const char* guesses[] = {"APPLE", "AWAKE", "XXXXX", "BERRY", "BIRDS"};
    for (int n = 0; n < 5; ++n) {
        g.layOut(n + 1);
        g.guess(guesses[n]);
    }
    EXPECT_TRUE(g.session.GameOver);
    EXPECT_FALSE(g.view.WhichWord[5].visible);
    EXPECT_EQ(g.view.ScoreWord.text,
              "APPLE\r\nAWAKE\r\nBEGIN\r\nBERRY\r\nBIRDS\r\n\r\nscore\r\n");
    EXPECT_EQ(g.view.ScoreVal.text,
              "1100\r\n1100\r\n0\r\n1100\r\n1100\r\n-------\r\n4400\r\n");
    EXPECT_EQ(g.book.GameScore, 4400);
}

TEST(GameFlow, OnlyATotalAboveTheTenthPlaceAsksForAName)
{
    // The game scores 650, so a tie with the tenth place must not ask for a name and one point
    // more must.
    for (int tenth : {650, 649}) {
        GameFixture g;
        g.book.HiScores.fill(5000);
        g.book.HiScores[9] = static_cast<std::int16_t>(tenth);
        for (int n = 0; n < 5; ++n) {
            g.layOut(1);
            // The word lies in squares 0 to 4, so square 10 never shows a letter, yet each peek at
            // it costs a try, repeated or not. One try of 10 is left: 100 + 50 + 500 = 650.
            for (int i = 0; i < 9; ++i)
                PeekCell(g.game, 10);  // 9 tries spent, no letter seen
            g.guess(n == 0 ? "APPLE" : "WRONG");
        }
        ASSERT_EQ(g.book.GameScore, 100 + 50 + 500);
        EXPECT_EQ(g.events.highScores, tenth == 649 ? 1 : 0) << "tenth place " << tenth;
    }
}

TEST(GameFlow, PlayAgainStartsTheNextGame)
{
    GameFixture g;
    for (int n = 0; n < 5; ++n) {
        g.layOut(1);
        g.guess("APPLE");
    }
    g.layOut(1);
    g.guess("APPLE");
    ASSERT_TRUE(g.session.GameOver);
    // Hidden by hand, so that finding it visible later proves PlayAgain shows it.
    g.view.Command3.visible = false;
    g.random.push({0.0, 0.0, 0.0});
    PlayAgain(g.game);
    EXPECT_FALSE(g.session.GameOver);
    EXPECT_EQ(g.book.GameScore, 0);
    EXPECT_FALSE(g.view.WhichWord[5].visible);
    for (const TextBoxView& box : g.view.WhichWord)
        EXPECT_EQ(box.background, colours::Purple);
    EXPECT_TRUE(g.view.Command3.visible);
    EXPECT_FALSE(g.view.Command1.visible);
    EXPECT_FALSE(g.view.Answer.locked);
    EXPECT_EQ(g.view.ScoreWord.text, "");
    // The requests are recorded from the start of the test, so this also proves that no earlier
    // step asked for the focus.
    EXPECT_EQ(g.events.focused, std::vector<int>{0});
}
