/*
 * Each call's result, the unheard sentences and the new ones joined, becomes the backlog for the
 * next call, until a pause or moveOn() empties it.
 */
#include "core/speech/sentence_run.h"

#include <algorithm>

std::string SentenceRun::say(const std::string& text, Clock::time_point at)
{
    // Measured from the last call, not the first: texts at 0, 200 and 400 ms are all joined.
    if (at - saidAt_ >= kUnheardFor)
        unheard_.clear();
    saidAt_ = at;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(". ", start);
        if (end == std::string::npos)
            end = text.size();
        std::string sentence = text.substr(start, end - start);
        // A repeat keeps its earlier place.
        if (std::find(unheard_.begin(), unheard_.end(), sentence) == unheard_.end())
            unheard_.push_back(std::move(sentence));
        start = end + 2;
    }
    if (unheard_.size() > kMostSentences)
        unheard_.erase(unheard_.begin(),
                       unheard_.end() - static_cast<std::ptrdiff_t>(kMostSentences));

    std::string said;
    for (const std::string& sentence : unheard_) {
        if (!said.empty())
            said += ". ";
        said += sentence;
    }
    return said;
}

void SentenceRun::moveOn()
{
    unheard_.clear();
}
