// The clock-reseeded generator: uniform draws, and independent draws even when it is
// reseeded many times within one tick of the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/game/random_source.h"

namespace {

// Pearson's chi-square statistic of counts against a uniform expectation.
double chiSquare(const std::vector<int>& counts, double expected)
{
    double sum = 0;
    for (int count : counts)
        sum += (count - expected) * (count - expected) / expected;
    return sum;
}

// An upper bound for chi-square with k degrees of freedom that a fair source exceeds with
// probability far below one in a million (Wilson-Hilferty, z = 5).
double chiSquareLimit(int k)
{
    const double a = 2.0 / (9.0 * k);
    return k * std::pow(1 - a + 5.0 * std::sqrt(a), 3);
}

} // namespace

TEST(WholePartOf, StaysInsideTheRange)
{
    EXPECT_EQ(wholePartOf(400, 0.0), 0);
    EXPECT_EQ(wholePartOf(400, std::nextafter(1.0, 0.0)), 399);
    EXPECT_EQ(wholePartOf(2000, std::nextafter(1.0, 0.0)), 1999);
    EXPECT_EQ(wholePartOf(6, 5.0 / 6.0), 5);
    EXPECT_EQ(wholePartOf(2, 0.4999), 0);
}

TEST(ClockRandom, DrawsLieOnTheUnitInterval)
{
    ClockRandom random;
    for (int i = 0; i < 100000; ++i) {
        random.reseedFromClock();
        const double r = random.draw();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

// Reseeded before every draw, as the game does, the word index stays uniform.
TEST(ClockRandom, ReseededDrawsAreUniformOverTheWordSets)
{
    for (int n : {400, 2000}) {
        ClockRandom random;
        const int perBin = 100;
        std::vector<int> counts(n);
        for (int i = 0; i < n * perBin; ++i) {
            random.reseedFromClock();
            ++counts[wholePartOf(n, random.draw())];
        }
        EXPECT_LT(chiSquare(counts, perBin), chiSquareLimit(n - 1)) << "n = " << n;
    }
}

// Draws microseconds apart: pairs of consecutive draws fill a 20 by 20 table evenly, and
// their correlation is near zero.
TEST(ClockRandom, ConsecutiveDrawsInATightLoopAreIndependent)
{
    ClockRandom random;
    const int pairs = 200000;
    std::vector<int> table(20 * 20);
    double sumXY = 0, sumX = 0, sumY = 0, sumXX = 0, sumYY = 0;
    for (int i = 0; i < pairs; ++i) {
        random.reseedFromClock();
        const double x = random.draw();
        random.reseedFromClock();
        const double y = random.draw();
        ++table[wholePartOf(20, x) * 20 + wholePartOf(20, y)];
        sumX += x; sumY += y; sumXY += x * y; sumXX += x * x; sumYY += y * y;
    }
    EXPECT_LT(chiSquare(table, pairs / 400.0), chiSquareLimit(399));
    const double cov = sumXY / pairs - (sumX / pairs) * (sumY / pairs);
    const double varX = sumXX / pairs - (sumX / pairs) * (sumX / pairs);
    const double varY = sumYY / pairs - (sumY / pairs) * (sumY / pairs);
    EXPECT_LT(std::abs(cov / std::sqrt(varX * varY)), 5.0 / std::sqrt(pairs));
}

// The same clock reading twice does not put the generator back where it was.
TEST(ClockRandom, TheSameReadingTwiceGivesDifferentDraws)
{
    ClockRandom random;
    random.mixIn(42);
    const double first = random.draw();
    random.mixIn(42);
    EXPECT_NE(random.draw(), first);
}
