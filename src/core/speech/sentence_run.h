// Sentences said one after another to a screen reader.  The screen reader stops speaking at
// every key the player presses and at every new sentence, so a sentence followed at once by
// the next, as after a quick second Enter, is never heard.  The next one then begins with it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

class SentenceRun {
public:
    using Clock = std::chrono::steady_clock;

    // For this long after it was shown, a text counts as not yet heard: Orca begins a sentence
    // some 50 ms after it appears, and in what is left of the moment it says a syllable or
    // two.  A player who listens before the next key, or types a word, takes longer.
    static constexpr std::chrono::milliseconds kUnheardFor{300};
    // Sentences said as one at most, the newest, so that keys struck fast for long do not
    // build an endless text.
    static constexpr std::size_t kMostSentences = 8;

    // The text to say for a text shown at the given time: the sentences said before it that
    // cannot have been heard yet, then its own, each sentence once.  Sentences end at ". ".
    std::string say(const std::string& text, Clock::time_point at);

    // The keyboard moved to another control, which the screen reader names: what was said
    // before belongs to the place left, and is not carried on.
    void moveOn();

private:
    std::vector<std::string> unheard_;  // the sentences of the last text said, in order
    Clock::time_point saidAt_{};
};
