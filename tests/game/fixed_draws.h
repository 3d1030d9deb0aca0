// A random source whose draws a test sets in advance.
#pragma once

#include <deque>
#include <stdexcept>

#include "platform/random_source.h"

class FixedDraws : public RandomSource {
public:
    FixedDraws(std::initializer_list<double> draws = {}) : draws_(draws) {}
    void push(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
    void reseedFromClock() override { ++reseeds; }
    double draw() override
    {
        // An empty queue gives 0 instead of failing, so a test need queue only the draws it cares
        // about.
        if (draws_.empty())
            return 0.0;
        const double r = draws_.front();
        draws_.pop_front();
        return r;
    }
    // Above 0 after a run, it means that the code drew fewer numbers than the test had queued.
    std::size_t pending() const { return draws_.size(); }
    int reseeds = 0;

private:
    std::deque<double> draws_;
};
