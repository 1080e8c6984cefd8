/*
 * Checks the worm game's rules one function at a time: the day's theme, the dealing of words and
 * blocks, the body's movement, hits, braking and the reward. Dealing draws on a Random with a
 * fixed seed, so each run sees the same deals.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/rules/WormTrack.h"

namespace app::rules::worm {
namespace {

using testing::ElementsAre;

TEST(WormTrack, TheFiveThemesComeRoundFromTheSecondDay) {
    // The cycle is five long and begins at 4, so 1 and 6 resets both give day 5.
    for (const auto& [resets, day] : {std::pair{0, 4}, {1, 5}, {2, 1}, {6, 5}, {7, 1}}) {
        EXPECT_EQ(themeDay(resets), day) << resets;
    }
}

TEST(WormTrack, TheRightWordIsDealtOnceAndCanLieAnywhere) {
    Random random(1);
    std::set<float> rightPlaces;
    for (int deal = 0; deal < 50; ++deal) {
        const auto tiles = dealWords({.size_type = 4, .word = 1}, {"CAT", {"BUS", "HAT"}}, 1000, random);
        ASSERT_EQ(tiles.size(), 3U);
        for (const Tile& tile : tiles) {
            EXPECT_EQ(tile.correct, tile.word == "CAT");
            EXPECT_EQ(tile.center.y, 1074);
            if (tile.correct) rightPlaces.insert(tile.center.x);
        }
    }
    // The set gathers the places of the right word over 50 deals, so all three columns must have
    // had it at least once.
    EXPECT_THAT(rightPlaces, ElementsAre(128, 384, 640));
}

TEST(WormTrack, BlocksNeverShareASlotOrOutnumberTheSlots) {
    const auto places = [](int sizeType, int blocks) {
        Random random(2);
        // A multiset keeps duplicates, so two blocks in one slot would show up as a repeated
        // place. Asking for 9 blocks where there are two slots fills just those two.
        std::multiset<float> found;
        for (const Tile& tile : dealBlocks({.size_type = sizeType, .block = blocks}, 0, random)) {
            found.insert(tile.center.x);
        }
        return found;
    };
    EXPECT_THAT(places(6, 9), ElementsAre(188, 572));
    EXPECT_THAT(places(3, 4), ElementsAre(96.5, 288.5, 480.5, 672.5));
    EXPECT_EQ(places(3, 3).size(), 3U);
    EXPECT_TRUE(places(4, 0).empty());
}

TEST(WormTrack, TheBodyCatchesUpWithoutOvershootingOrComingApart) {
    // A gap of 1 closes to 0 without passing it, and a gap of 300 is cut to 48 in one step.
    for (const auto& [from, to] : {std::pair{40.F, 32.F}, {-5, -3}, {1, 0}, {300, 48}, {-300, -48}}) {
        EXPECT_FLOAT_EQ(follow({from, 0}, {0, 0}, 5).x, to) << from;
    }
    EXPECT_EQ(follow({0, 0}, {0, 0}, 5).y, -5);
    // Sinking by 5 would give -50, but the body is held 48 from the part it follows.
    EXPECT_EQ(follow({0, -45}, {0, 0}, 5).y, -48);
}

TEST(WormTrack, ANearMissIsNoHit) {
    // These points still count as hits and 2% further out does not. The reach is longer above the
    // head (100) than below it (55).
    for (const Point tile : {Point{165, 0}, {-165, 0}, {0, 100}, {0, -55}}) {
        EXPECT_TRUE(touchDistance({0, 0}, tile, 280)) << tile.x << ", " << tile.y;
        EXPECT_FALSE(touchDistance({0, 0}, {tile.x * 1.02F, tile.y * 1.02F}, 280))
            << tile.x << ", " << tile.y;
    }
}

TEST(WormTrack, TheTrackStopsAHundredFramesAfterTheFinish) {
    EXPECT_GT(brakedSpeed(99), 0);
    EXPECT_EQ(brakedSpeed(100), 0);
}

TEST(WormTrack, NoCoinOfTheRewardIsLostToRounding) {
    EXPECT_EQ(reward(7, 100), 70);
    // 0.7 * 90 is just under 63 in floating point and would be cut to 62. A true fraction is
    // dropped: 3 tenths of 25 are 7.5 and pay 7.
    EXPECT_EQ(reward(7, 90), 63);
    EXPECT_EQ(reward(3, 25), 7);
}

}  // namespace
}  // namespace app::rules::worm
