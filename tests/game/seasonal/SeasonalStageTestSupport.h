#pragma once

#include "SeasonalTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalDelivery.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "support/game/AstarFixtures.h"

#include <string>
#include <vector>

namespace seasonaltest {

// Theme 1 with three facilities (1 and 2 as in the small tables, 3 like 1 but without a cycle time).
inline constexpr const char* kThreeFacilityInfo = "_index,_theme_index,_name\n1,1,a\n2,1,b\n3,1,c\n1,2,c\n";
inline constexpr const char* kThreeFacilityUpgrade =
    "_group,_facility_index,_auto_manager_lv,_facility_unlock_gold,_base_income,_level_step,_level_step_multiple,"
    "_level_step_reward_type,_level_step_reward_index,_level_step_reward_value,_upgrade_base_gold,"
    "_upgrade_gold_multiple,_max_level,_base_time\n"
    "1,1,1,100,10,10|25,2|3,1|14,30|0,5|1,100,120,600,2\n"
    "1,2,2,1000,50,10|25,2|3,,,,500,110,600,5\n"
    "1,3,1,100,10,10,2,,,,100,120,600,0\n"
    "2,1,1,200,20,10,2,,,,200,120,600,0\n";

// A stage built in code along one row of an open grid: end points on the left (x 0.5, 1.5, ...), facility i
// standing at x = 6 + 2i with its pick-up point at its foot, and an optional delivery template.
class StageFixture : public SeasonalFixture {
public:
    void SetUp() override {
        SeasonalFixture::SetUp();
        UseTable("Seasonal_Facility_Info", kThreeFacilityInfo);
        UseTable("Seasonal_Facility_Upgrade", kThreeFacilityUpgrade);
        Reinit();
        Enter();
    }

    // The stage object with its facilities and end points; Set is left to the test.
    InGameSeasonalStage* MakeStage(int facilityCount, int endCount, bool withDeliveries, bool withGrid) {
        eng::GameObject* top = eng::GameObject::Create("Stage");
        stage = top->AddComponent<InGameSeasonalStage>();
        for (int i = 1; i <= facilityCount; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Facility_" + std::to_string(i), top->transform());
            go->transform()->SetPosition(FacilityPos(i));
            auto* facility = go->AddComponent<SeasonalFacility>();
            facility->idx = i;
            stage->list_Facilities.emplace_back(facility);
        }
        for (int k = 0; k < endCount; ++k) {
            eng::GameObject* end = eng::GameObject::Create("End_" + std::to_string(k), top->transform());
            end->transform()->SetPosition(EndPos(k));
            stage->list_EndPos.emplace_back(end->transform());
        }
        if (withDeliveries) {
            eng::GameObject* prototype = eng::GameObject::Create("Delivery", top->transform());
            eng::GameObject* carry = eng::GameObject::Create("Carry", prototype->transform());
            auto* delivery = prototype->AddComponent<SeasonalDelivery>();
            delivery->obj_Carry = carry;
            prototype->SetActive(false);
            stage->deliveryTemplate = delivery;
        }
        if (withGrid) {
            grid = gametest::MakeAstarMap({"................"});
            stage->ingameAstar = grid.astar;
        }
        return stage;
    }
    static eng::Vector3 FacilityPos(int idx) { return {6.5f + 2.f * static_cast<float>(idx), 0.5f, 0.f}; }
    static eng::Vector3 EndPos(int k) { return {0.5f + static_cast<float>(k), 0.5f, 0.f}; }
    void Step(int frames = 1, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) {
            engine.Step(dt);
        }
    }
    void OpenFacility(int idx) { Seasons().OpenFacility(idx); }

    InGameSeasonalStage* stage = nullptr;
    gametest::AstarMap grid;
};

} // namespace seasonaltest
