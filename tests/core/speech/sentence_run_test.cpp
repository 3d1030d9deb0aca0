// What is said when sentences follow each other faster than a screen reader can say them.
#include <gtest/gtest.h>

#include "core/speech/sentence_run.h"

namespace {

using namespace std::chrono_literals;

// Times are handed to say() as offsets from this point, so the gaps are exact and the test never
// waits.
const SentenceRun::Clock::time_point kStart{10s};

TEST(SentenceRun, ASentenceNotYetHeardBeginsTheNextOneEachSentenceOnce)
{
    struct Said { std::chrono::milliseconds at; const char* text; const char* heard; };
    struct Case { const char* name; std::vector<Said> run; };
    // A sentence is carried into the next when the gap is 250 ms but not when it is 300 ms. The
    // gap counts from the sentence just before, not from the first: the one at 500 ms still
    // carries the one at 0 ms. Sentences already in the run, such as the shared advice, are not
    // repeated.
    const Case cases[] = {
        {"apart", {{0ms, "Wrong: the word was TIMES", "Wrong: the word was TIMES"},
                   {300ms, "Word 3: 10 peeks left", "Word 3: 10 peeks left"}}},
        {"a quick second Enter",
         {{0ms, "Wrong: the word was TIMES. For the next word, press Enter",
           "Wrong: the word was TIMES. For the next word, press Enter"},
          {40ms, "All words are  5 letters. For the next word, press Enter",
           "Wrong: the word was TIMES. For the next word, press Enter. All words are  5 letters"}}},
        {"a run of three, each within the moment of the one before",
         {{0ms, "Word 3: 7 peeks left", "Word 3: 7 peeks left"},
          {250ms, "blank, 6 peeks left", "Word 3: 7 peeks left. blank, 6 peeks left"},
          {500ms, "blank, peeked before, 5 peeks left",
           "Word 3: 7 peeks left. blank, 6 peeks left. blank, peeked before, 5 peeks left"},
          {800ms, "Options can be changed", "Options can be changed"}}},
        {"the same sentence twice", {{0ms, "No peeks left", "No peeks left"},
                                     {30ms, "No peeks left", "No peeks left"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SentenceRun run;
        for (const Said& said : c.run)
            EXPECT_EQ(run.say(said.text, kStart + said.at), said.heard) << said.text;
    }
}

TEST(SentenceRun, AMoveOfTheKeyboardOrAStormOfKeysEndsWhatIsCarried)
{
    SentenceRun run;
    run.say("M, 8 peeks left", kStart);
    // At 50 ms the first sentence would still be carried; moving on drops it.
    run.moveOn();
    EXPECT_EQ(run.say("blank, 7 peeks left", kStart + 50ms), "blank, 7 peeks left");

    // S0 to S19 come 10 ms apart, the last at 290 ms, so S20 at 350 ms still joins them. The run
    // keeps just the latest eight sentences, S13 to S20, and drops the older ones.
    for (int i = 0; i < 20; ++i)
        run.say("S" + std::to_string(i), kStart + 100ms + i * 10ms);
    EXPECT_EQ(run.say("S20", kStart + 350ms), "S13. S14. S15. S16. S17. S18. S19. S20");
}

} // namespace
