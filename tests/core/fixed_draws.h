// Random sources for tests and benchmarks: draws set in advance, or a fixed seed.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>

#include "core/game/random_source.h"

class FixedDraws : public RandomSource {
public:
    FixedDraws(std::initializer_list<double> draws = {}) : draws_(draws) {}
    void push(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
    void reseedFromClock() override { ++reseeds; }
    double draw() override
    {
        if (draws_.empty())
            return 0.0;
        const double r = draws_.front();
        draws_.pop_front();
        return r;
    }
    std::size_t pending() const { return draws_.size(); }
    int reseeds = 0;

private:
    std::deque<double> draws_;
};

// The game's draws from a fixed seed, so that a run can be played again exactly.
class SeededDraws : public RandomSource {
public:
    explicit SeededDraws(std::uint64_t seed) : engine_(seed) {}
    void reseedFromClock() override {}
    double draw() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};
