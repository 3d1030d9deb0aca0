#include "core/game/random_source.h"

#include <chrono>

namespace {

// SplitMix64's finalizer: a bijection that spreads every input bit over the whole word.
std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t clockReading()
{
    return static_cast<std::uint64_t>(
        std::chrono::system_clock::now().time_since_epoch().count());
}

constexpr std::uint64_t kGoldenGamma = 0x9e3779b97f4a7c15ULL;

} // namespace

int wholePartOf(int n, double r)
{
    int whole = static_cast<int>(n * r);
    // n * r can round up to n for r just below 1.
    return whole < n ? whole : n - 1;
}

ClockRandom::ClockRandom() : state_(mix64(clockReading()))
{
}

void ClockRandom::mixIn(std::uint64_t reading)
{
    state_ = mix64(state_ ^ mix64(reading + kGoldenGamma));
}

void ClockRandom::reseedFromClock()
{
    mixIn(clockReading());
}

double ClockRandom::draw()
{
    state_ += kGoldenGamma;
    // The top 53 bits make a double on [0, 1).
    return static_cast<double>(mix64(state_) >> 11) * 0x1.0p-53;
}
