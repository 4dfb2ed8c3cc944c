// The shipped seasonal stage: every part the stage's code looks for, walkable routes between every end point and
// every facility's pick-up point, and a figure for every seasonal manager.
#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/seasonal/stage/InGameSeasonalCameraPadding.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalCoinAds.h"
#include "game/seasonal/stage/SeasonalDelivery.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/seasonal/stage/SeasonalPackageDeco.h"
#include "game/world/WorldTestSupport.h"
#include "game/world/stage/InGameAstar.h"

#include <set>
#include <string>

namespace {

// Builds the shipped stage prefab anew for each test. Load returns null both when the prefab
// cannot be instantiated and when its top object lacks the stage component, so each test asserts
// on the result before using it.
class SeasonalStageDataTest : public worldtest::WorldFixture {
public:
    InGameSeasonalStage* Load() {
        // The game's component types are registered before the prefab is instantiated, since the
        // prefab is made of them.
        RegisterGameComponents();
        eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate("Stage_Seasonal_1");
        return object != nullptr ? object->GetComponent<InGameSeasonalStage>() : nullptr;
    }
};

TEST_F(SeasonalStageDataTest, EveryEndPointReachesEveryFacility) {
    InGameSeasonalStage* stage = Load();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->IngameAstar(), nullptr);
    // The stage's Set is not called in this test, so the pathfinder is initialised by hand before
    // the first FindPath.
    stage->IngameAstar()->Init();
    // The counts are asserted rather than expected because the loops below rest on them: with an
    // empty list they would check nothing and pass. Five facilities by five end points, both ways,
    // makes 50 path searches.
    ASSERT_EQ(stage->List_Facilities().size(), 5u);
    ASSERT_EQ(stage->list_EndPos.size(), 5u) << "one end point per delivery";
    ASSERT_NE(stage->Pos_CurrencyEnd(), nullptr);
    ASSERT_NE(stage->deliveryTemplate.Get(), nullptr);
    EXPECT_NE(stage->deliveryTemplate->obj_Carry.Get(), nullptr);
    EXPECT_NE(stage->deliveryTemplate->obj_Unlock.Get(), nullptr);
    EXPECT_NE(stage->coinAds.Get(), nullptr);
    EXPECT_NE(stage->gameObject()->GetComponent<InGameSeasonalCameraPadding>(), nullptr);
    for (size_t i = 0; i < stage->List_Facilities().size(); ++i) {
        const SeasonalFacility* facility = stage->List_Facilities()[i].Get();
        ASSERT_NE(facility, nullptr) << i;
        SCOPED_TRACE(facility->idx);
        // The list is ordered by facility number, counted from one: the entry at position 0 must
        // carry idx 1, the one at position 4 idx 5.
        EXPECT_EQ(facility->idx, static_cast<int>(i) + 1);
        // The parts are references to different types, so each is cast to the common base to fit
        // one list. A missing part is reported and the loop goes on, so one run shows every gap.
        for (const eng::Object* part : {static_cast<const eng::Object*>(facility->obj_Lock.Get()),
                                        static_cast<const eng::Object*>(facility->obj_Active.Get()),
                                        static_cast<const eng::Object*>(facility->obj_Unlock.Get()),
                                        static_cast<const eng::Object*>(facility->tr_Pos_Start.Get()),
                                        static_cast<const eng::Object*>(facility->tr_Pos_Box.Get()),
                                        static_cast<const eng::Object*>(facility->tr_Pos_UI.Get())}) {
            EXPECT_NE(part, nullptr);
        }
        // A delivery walks from its end point to the facility and back with the load, so a route
        // is asked for in both directions.
        for (const eng::Ref<eng::Transform>& end : stage->list_EndPos) {
            ASSERT_NE(end.Get(), nullptr);
            const eng::Vector3 from = end->Position();
            const eng::Vector3 to = facility->Pos_Start()->Position();
            EXPECT_NE(stage->IngameAstar()->FindPath(from, to, false), nullptr) << from.x << "," << from.y;
            EXPECT_NE(stage->IngameAstar()->FindPath(to, from, false), nullptr);
        }
    }
}

// Joins three sources by index: the manager table, the figures placed on the stage and the art
// addresses in the asset catalogue. A new manager row needs both a figure and an address named
// Manager_ plus its index.
TEST_F(SeasonalStageDataTest, EveryManagerOfBothThemesHasAFigureAndEveryStagePackageADecoration) {
    InGameSeasonalStage* stage = Load();
    ASSERT_NE(stage, nullptr);
    std::set<int> onStage;
    for (const eng::Ref<SeasonalManager>& manager : stage->List_Managers()) {
        ASSERT_NE(manager.Get(), nullptr);
        onStage.insert(manager->idx);
    }
    const auto* table = Tables::Instance()->GetTable<Seasonal_Manager_InfoData>();
    ASSERT_NE(table, nullptr);
    int rows = 0;
    for (size_t i = 0; i < table->RowCount(); ++i) {
        // Rows come back untyped, and the cast holds because the table was fetched by this same
        // row type.
        const auto& row = *static_cast<const Seasonal_Manager_InfoData*>(table->RowAt(i));
        SCOPED_TRACE(row._index);
        ++rows;
        EXPECT_EQ(onStage.count(row._index), 1u);
        EXPECT_NE(engine.Service<eng::AssetService>().Catalogue().FindAddress("Manager_" + std::to_string(row._index)),
                  nullptr)
            << "its art";
    }
    // The count also guards the loop above, which would pass without checking anything if the
    // table were empty.
    EXPECT_EQ(rows, 14) << "seven managers in each of the two themes";
    EXPECT_NE(engine.Service<eng::AssetService>().Catalogue().FindAddress("Seasonal_Coin"), nullptr);

    std::set<int> decorated;
    for (SeasonalPackageDeco* deco : stage->gameObject()->GetComponentsInChildren<SeasonalPackageDeco>(true)) {
        decorated.insert(deco->shopIdx);
        EXPECT_NE(deco->col_Touch.Get(), nullptr) << deco->shopIdx;
    }
    // The whole set is compared, so a decoration for a package outside these three fails just as a
    // missing one does.
    EXPECT_EQ(decorated, (std::set<int>{126, 127, 142}));
}

// The stage's width is what a phone held upright shows at the stage's fixed zoom: its stalls and package booths
// stand whole inside it, none cut at the view's edge.
TEST_F(SeasonalStageDataTest, EveryStallAndBoothStandsWholeInsideAnUprightPhonesView) {
    InGameSeasonalStage* stage = Load();
    ASSERT_NE(stage, nullptr);
    const auto* padding = stage->gameObject()->GetComponent<InGameSeasonalCameraPadding>();
    ASSERT_NE(padding, nullptr);
    // The zoom is half the view's height, and an upright phone is 9 wide to 16 high. A zoom of 8
    // would give a half width of 4.5, so sprites would have to lie between x -4.5 and 4.5.
    const float halfWidth = padding->camZoom * 9.f / 16.f;
    int drawn = 0;
    for (const char* part : {"Facilities", "Decos"}) {
        const eng::Transform* parent = stage->transform()->Find(part);
        ASSERT_NE(parent, nullptr) << part;
        for (const eng::SpriteRenderer* sprite :
             parent->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
            // A renderer without a sprite draws nothing, so its bounds say nothing about what the
            // player sees.
            if (sprite->sprite() == nullptr) {
                continue;
            }
            ++drawn;
            const eng::Bounds box = sprite->bounds();
            EXPECT_GE(box.Min().x, -halfWidth) << sprite->gameObject()->Name() << " of " << part;
            EXPECT_LE(box.Max().x, halfWidth) << sprite->gameObject()->Name() << " of " << part;
        }
    }
    // Without this the test would pass on a stage whose stalls had lost all their sprites.
    EXPECT_GT(drawn, 0);
}

} // namespace
