/*
 * Checks that TileComponent::OffsetAt gives all four move directions the same distance on both
 * axes, so only the signs tell them apart, as with -2 and 2 for LeftTop_To_RightBottom at distance
 * 2.
 */
#include "game/merge/screens/TileComponent.h"

#include <gtest/gtest.h>

namespace {

TEST(TileComponentTest, EachDirectionDriftsItsOwnWay) {
    using Dir = TileComponent::moveDir;
    struct Case {
        Dir dir;
        float x, y;
    };
    for (const Case c :
         {Case{Dir::LeftTop_To_RightBottom, -2.f, 2.f}, Case{Dir::RightTop_To_LeftBottom, 2.f, 2.f},
          Case{Dir::LeftBottom_To_RightTop, -2.f, -2.f}, Case{Dir::RightBottom_To_LeftlTop, 2.f, -2.f}}) {
        const eng::Vector2 offset = TileComponent::OffsetAt(c.dir, 2.f);
        EXPECT_FLOAT_EQ(offset.x, c.x) << static_cast<int>(c.dir);
        EXPECT_FLOAT_EQ(offset.y, c.y) << static_cast<int>(c.dir);
    }
}

} // namespace
