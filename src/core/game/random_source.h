// Random draws uniform on [0, 1), reseeded from the clock before most draws.
#pragma once

#include <cstdint>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double draw() = 0;  // uniform on [0, 1)
};

// Draws a whole number from 0 to n - 1: the whole part of n * r.
int wholePartOf(int n, double r);

// The game's generator.  Reseeding mixes the clock reading into the current state instead of
// replacing it, so draws made within one tick of the clock are still independent.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    void reseedFromClock() override;
    double draw() override;
    // For tests: mixes a given reading as reseedFromClock mixes the clock.
    void mixIn(std::uint64_t reading);

private:
    std::uint64_t state_;
};
