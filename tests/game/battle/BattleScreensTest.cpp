#include "game/battle/screens/Item_Enemy_Result.h"
#include "game/battle/screens/PopupBattleEntry.h"

#include <gtest/gtest.h>

namespace {

struct RatioCase {
    int hp;
    int maxHp;
    float ratio;
};

TEST(BattleScreensTest, TheBarShowsWholeHundredthsAndStaysEmptyWithoutAMaximum) {
    const RatioCase cases[] = {
        {60, 60, 1.f},
        {40, 60, 0.66f},
        {0, 60, 0.f},
        {1, 300, 0.f},
        // A broken row (no maximum) or a maximum gone negative must not divide by it.
        {10, 0, 0.f},
        {0, 0, 0.f},
        {5, -10, 0.f},
        // More left than the maximum (a heal past it) stays a full bar.
        {90, 60, 1.f},
    };
    for (const RatioCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.maxHp));
        EXPECT_NEAR(Item_Enemy_Result::HpRatio(eng::BigInteger(c.hp), eng::BigInteger(c.maxHp)), c.ratio, 1e-6);
    }
}

struct TrackCase {
    int stage;
    int position;
    float ratio;
};

TEST(BattleScreensTest, TheStageTrackRestartsEveryChapter) {
    const TrackCase cases[] = {
        {1, 1, 0.f}, {5, 5, 4.f / 9.f}, {10, 10, 1.f}, {11, 1, 0.f}, {15, 5, 4.f / 9.f}, {20, 10, 1.f}, {201, 1, 0.f},
    };
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.stage);
        EXPECT_EQ(PopupBattleEntry::TrackPosition(c.stage), c.position);
        EXPECT_NEAR(PopupBattleEntry::TrackRatio(c.stage), c.ratio, 1e-6);
    }
}

} // namespace
