/*
 * Checks which names a pool offers between two length bounds, and how a list of random names is
 * drawn from it.
 */
#include "foundation/names/RandomizePseudo.h"

#include "support/EngineTest.h"

using namespace game;

using RandomizePseudoTest = EngineTest;

TEST_F(RandomizePseudoTest, LengthBoundsAreStrictAndCountCharacters) {
    const PseudoPool pool("Names", {"Al", "Zoë", "Rosa"});
    for (int i = 0; i < 10; ++i) {
        // The lengths are 2, 3 and 4 characters. "Zoë" takes 4 bytes in UTF-8, so counting bytes
        // would shut it out here.
        EXPECT_EQ(pool.GetRandomString(2, 4), "Zoë");
        EXPECT_EQ(pool.GetRandomString(3, PseudoPool::NO_LIMIT), "Rosa");
    }
    EXPECT_EQ(pool.GetRandomString(3, 3), "");
    EXPECT_EQ(pool.GetRandomString(5, 2), "");
}

TEST_F(RandomizePseudoTest, NamesRepeatOnlyWhenThePoolIsTooSmall) {
    const PseudoPool pool("Names", {"Al", "Bo", "Cy", "Di", "Ed"});
    EXPECT_TRUE(
        std::ranges::is_permutation(RandomizePseudo::GetRandomPseudos(&pool, 5, false), pool.Strings()));
    // Five names cannot fill eight places, so some repeat.
    EXPECT_EQ(RandomizePseudo::GetRandomPseudos(&pool, 8, false).size(), 8u);
    EXPECT_TRUE(RandomizePseudo::GetRandomPseudos(nullptr, 2, false).empty());
}
