// The five handlers of the Options menu and applying an option read from the settings file.
#include <gtest/gtest.h>

#include "platform/random_source.h"
#include "scores/options.h"

namespace {

// Each draw is 0 and the clock is ignored, so no result below depends on chance.
class NoRandom : public RandomSource {
public:
    void reseedFromClock() override {}
    double draw() override { return 0; }
};

class NoEvents : public GameEvents {
public:
    void Beep() override {}
    void NewHighScore() override {}
    void FocusSquare(int) override {}
};

// The context comes last because members are initialized in order and it takes the five above it.
// It refers to them, which is how a handler's change shows up in session, book and view; the
// context of a copied Game would still act on the original.
struct Game {
    GameSession session;
    ScoreBook book;
    BoardView view = BoardView::AtDesign();
    NoRandom random;
    NoEvents events;
    GameContext context{session, book, view, random, events};
};

// Gives the index of the last visible box, not a count: 7 boxes give 6, none gives -1. A hidden
// box before it goes unnoticed, so the caller checks the lower ones itself.
int lastTryShown(const BoardView& view)
{
    int last = -1;
    for (int i = 0; i < 10; ++i)
        if (view.Try[i].visible)
            last = i;
    return last;
}

} // namespace

TEST(Options, PlayLevelHandlersSetLevelPeeksTryBoxesAndOneCheckMark)
{
    struct Case {
        void (*handler)(GameContext&);
        int level, triesAllowed, lastTry;
    };
    for (const Case& c : {Case{HardPlay, 3, 7, 6}, Case{MediumPlay, 2, 8, 7}, Case{EasyPlay, 1, 10, 9},
                          Case{HardPlay, 3, 7, 6}, Case{HardPlay, 3, 7, 6}}) {
        SCOPED_TRACE(c.level);
        Game game;
        // Set before the handlers run, so that one which reset the count or the colour would fail
        // the checks at the end.
        game.session.TriesUsed = 3;
        game.view.Try[0].background = colours::Magenta;
        MediumPlay(game.context);  // start from another level than the chosen one
        c.handler(game.context);
        EXPECT_EQ(game.book.PlayLevel, c.level);
        EXPECT_EQ(game.session.TriesAllowed, c.triesAllowed);
        EXPECT_EQ(lastTryShown(game.view), c.lastTry);
        for (int i = 0; i <= c.lastTry; ++i)
            EXPECT_TRUE(game.view.Try[i].visible) << i;
        EXPECT_EQ(game.view.EasyPlayChecked, c.level == 1);
        EXPECT_EQ(game.view.MediumPlayChecked, c.level == 2);
        EXPECT_EQ(game.view.HardPlayChecked, c.level == 3);
        // Nothing else changes: the peeks used and the spent tries stay.
        EXPECT_EQ(game.session.TriesUsed, 3);
        EXPECT_EQ(game.view.Try[0].background, colours::Magenta);
        EXPECT_EQ(game.book.WordSet, 1);
    }
}

TEST(Options, WordSetHandlersSetTheSetAndMoveTheCheckMarkOnly)
{
    Game game;
    // Easy play allows 10 tries, so 8 exposes a handler that works out the allowance afresh when
    // only the word set changes.
    game.session.TriesAllowed = 8;
    AllWords(game.context);
    EXPECT_EQ(game.book.WordSet, 2);
    EXPECT_TRUE(game.view.AllWordsChecked);
    EXPECT_FALSE(game.view.EasyWordsChecked);
    EXPECT_EQ(game.session.TriesAllowed, 8);
    EXPECT_TRUE(game.view.EasyPlayChecked);
    EasyWords(game.context);
    EXPECT_EQ(game.book.WordSet, 1);
    EXPECT_TRUE(game.view.EasyWordsChecked);
    EXPECT_FALSE(game.view.AllWordsChecked);
}

TEST(Options, AnOptionOutOfRangeChangesNoMenuAndNoBox)
{
    for (int value : {0, 4, -1, 32767}) {
        BoardView view = BoardView::AtDesign();
        // Level 2 and set 2 both differ from the design's easy settings, so a fall back to the
        // design on a bad value would be caught too.
        ApplyPlayLevel(view, 2);
        ApplyWordSet(view, 2);
        const BoardView before = view;
        ApplyPlayLevel(view, value);
        ApplyWordSet(view, value);
        EXPECT_TRUE(view.MediumPlayChecked);
        EXPECT_FALSE(view.EasyPlayChecked);
        EXPECT_TRUE(view.AllWordsChecked);
        EXPECT_EQ(lastTryShown(view), lastTryShown(before));
    }
}
