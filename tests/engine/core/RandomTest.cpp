/*
 * Checks the bounds of random ranges, draws scripted in advance and the repeatability of a seed.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RandomTest, IntegersExcludeTheUpperBoundAndFloatsIncludeBothEnds)
{
    RandomSource random(7);
    bool sawMin = false, sawMaxMinusOne = false;
    // Enough draws from the three possible integers that missing 3 or 5 altogether is practically
    // impossible; the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i)
    {
        int v = random.range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 5;
        float f = random.range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(random.range(4, 4), 4);
}

TEST(RandomTest, ScriptedDrawsComeFirstAndStayInRange)
{
    RandomSource random(7);
    random.script({2, 100, 0.25});
    EXPECT_EQ(random.range(0, 10), 2);
    EXPECT_EQ(random.range(0, 10), 9); // clamped below the bound
    EXPECT_EQ(random.range(0.f, 1.f), 0.25f);
    // Equal seeds must give equal draws.
    RandomSource a(99), b(99);
    EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}
