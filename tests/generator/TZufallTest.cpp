#include "generator/TZufall.h"

#include <gtest/gtest.h>

TEST(TZufall, SeedZeroGivesKnownFirstValues)
{
    TZufall z;
    z.setzen(0);
    EXPECT_EQ(z.Random(11), 0);
    EXPECT_EQ(z.Zufallsstand, 1u);
    EXPECT_EQ(z.Random(11), 0); // floor(134775814 * 11 / 2^32)
    EXPECT_EQ(z.Zufallsstand, 134775814u);
}

TEST(TZufall, SeedOneFirstRandom50IsOne)
{
    TZufall z;
    z.setzen(1);
    EXPECT_EQ(z.Random(50), 1);
}

TEST(TZufall, NegativeSeedIsItsBitPattern)
{
    TZufall z;
    z.setzen(-5);
    EXPECT_EQ(z.Zufallsstand, 0xFFFFFFFBu);
}

TEST(TZufall, StateAdvancesOncePerCallWhateverN)
{
    TZufall a, b;
    a.setzen(42);
    b.setzen(42);
    a.Random(1);
    b.Random(99999);
    EXPECT_EQ(a.Zufallsstand, b.Zufallsstand);
}

TEST(TZufall, ResultStaysBelowN)
{
    TZufall z;
    z.setzen(7);
    for (int i = 0; i < 10000; ++i) {
        const int n = 1 + i % 60;
        const int w = z.Random(n);
        ASSERT_GE(w, 0);
        ASSERT_LT(w, n);
    }
}

TEST(TZufall, SameSeedSameSequence)
{
    TZufall a, b;
    a.setzen(42);
    b.setzen(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Random(50), b.Random(50));
}
