/*
 * Checks the facility design tables against each other and then the stage prefab against those
 * tables. The table tests walk the info rows in stored order and look up upgrade rows by facility
 * index and rank. The stage test instantiates the prefab, initialises its path grid and searches a
 * route from the first facility to the work and goods positions of the facilities. The tables come
 * from the registry that the fixture's SetUp builds anew for each test.
 */
#include "WorldTestSupport.h"
#include "game/framework/TableRowsWorld.h"

#include <map>
#include <set>

namespace {

constexpr int kGate = 1;
constexpr int kChapel = 2;

// Both accessors hand out references into the registry that SetUp creates and TearDown releases,
// so a reference or a row pointer taken from them must not be kept beyond the test.
class WorldDataTest : public worldtest::WorldFixture {
protected:
    const Table<Facility_InfoData>& Info() { return *Tables::Instance()->GetTable<Facility_InfoData>(); }
    const Table<Facility_UpgradeData>& Upgrade() { return *Tables::Instance()->GetTable<Facility_UpgradeData>(); }
};

TEST_F(WorldDataTest, EveryFacilityHasThreeRanksOfTenLevelsWithListsOfOneLength) {
    ASSERT_EQ(Info().mDataList.size(), 20u);
    // 20 facilities with ranks 1 to 3 give 60 rows; the Gate's extra rank 0 row, asserted next,
    // makes 61. Adding a facility or a rank changes both counts.
    ASSERT_EQ(Upgrade().mDataList.size(), 61u);
    ASSERT_NE(Upgrade().GetData(kGate, 0), nullptr);
    // Collected over all rows: at least one gain has to exceed 9223372036854775807, which proves
    // that the column is read as a BigInteger and not squeezed through a 64-bit integer.
    bool beyond64Bits = false;
    const eng::BigInteger int64Max = eng::BigInteger(std::numeric_limits<int64_t>::max());
    for (const Facility_InfoData& info : Info().mDataList) {
        for (int rank = 1; rank <= 3; ++rank) {
            SCOPED_TRACE(std::to_string(info._idx) + "/" + std::to_string(rank));
            const Facility_UpgradeData* row = Upgrade().GetData(info._idx, rank);
            // Fatal on purpose, because the checks below dereference the row.
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->_level_count, 10);
            EXPECT_EQ(row->_gain_currency_value.size(), 10u);
            EXPECT_EQ(row->_upgrade_need_currency_1_idx.size(), 10u);
            EXPECT_EQ(row->_upgrade_need_currency_1_value.size(), 10u);
            EXPECT_EQ(row->_upgrade_need_currency_2_idx.size(), 10u);
            EXPECT_EQ(row->_upgrade_need_currency_2_value.size(), 10u);
            for (size_t i = 0; i < row->_gain_currency_value.size(); ++i) {
                EXPECT_GT(row->_gain_currency_value[i], 0);
                beyond64Bits = beyond64Bits || row->_gain_currency_value[i] > int64Max;
                // A second cost from rank 2 on.
                EXPECT_EQ(row->_upgrade_need_currency_2_idx[i] != -1, rank >= 2);
            }
            // Rank 3 is left out: the 61 rows leave no room for a rank 4, so there is nothing to
            // rank up to.
            if (rank < 3) {
                EXPECT_GT(row->_rankup_need_time, 0);
            }
        }
    }
    EXPECT_TRUE(beyond64Bits);
}

TEST_F(WorldDataTest, OneProducerPerCurrencyAndEveryInputIsProducedEarlier) {
    // Maps a currency to the facility that makes it. An info row with -1 as its gain currency
    // makes none and is skipped.
    std::map<int, int> producer;
    for (const Facility_InfoData& info : Info().mDataList) {
        if (info._gain_currency_idx == -1) {
            continue;
        }
        // emplace reports false when the currency is already in the map and keeps the first
        // producer, so the checks further down work with the first one even after this has failed.
        EXPECT_TRUE(producer.emplace(info._gain_currency_idx, info._idx).second)
            << "currency " << info._gain_currency_idx << " has two producers";
    }
    // Indexes of the rows already walked, which makes row order stand for build order. A row is
    // added only at the end of its own pass, so a facility that needs itself fails.
    std::set<int> builtBefore;
    for (const Facility_InfoData& info : Info().mDataList) {
        SCOPED_TRACE(info._idx);
        EXPECT_GE(info._build_need_chapter_idx, 1);
        EXPECT_LE(info._build_need_chapter_idx, 8);
        EXPECT_GE(info._build_need_time, 10);
        if (info._gain_currency_need_idx != -1) {
            // The assertion has to come before the lookup: operator[] would insert 0 for an
            // unknown currency, and 0 is below each valid index, so the comparison would pass
            // wrongly. The comparison is strict, so a facility can't feed on its own output
            // either.
            ASSERT_TRUE(producer.count(info._gain_currency_need_idx));
            EXPECT_LT(producer[info._gain_currency_need_idx], info._idx);
        }
        if (info._build_need_currency_idx != -1) {
            // A price in something the player can already make.
            ASSERT_TRUE(producer.count(info._build_need_currency_idx));
            // Two steps: from the price's currency to its producer, then to whether that
            // producer's row came earlier. With the Chapel making Cohesion, a price in Cohesion is
            // valid only in a row after the Chapel's.
            EXPECT_TRUE(builtBefore.count(producer[info._build_need_currency_idx]));
            EXPECT_GT(info._build_need_currency_value, 0);
        }
        if (info._build_need_facility_idx != -1) {
            EXPECT_TRUE(builtBefore.count(info._build_need_facility_idx));
        }
        builtBefore.insert(info._idx);
    }
    // Fixed points of the shipped data, written out by hand. The loops above would accept any
    // consistent table; these catch one that is consistent but shifted.
    const Facility_InfoData* gate = Info().GetData(kGate);
    EXPECT_EQ(gate->_build_need_facility_idx, -1);
    EXPECT_EQ(gate->_build_need_currency_idx, -1);
    EXPECT_EQ(Info().GetData(kChapel)->_build_need_currency_idx, -1);
    EXPECT_EQ(Info().GetData(9)->_build_need_chapter_idx, 6);
    // A currency without a producer yields 0 here, which equals none of the expected indexes, so a
    // missing producer fails as well.
    EXPECT_EQ(producer[static_cast<int>(ConfigEnums::CurrencyID::Cohesion)], kChapel);
    EXPECT_EQ(producer[static_cast<int>(ConfigEnums::CurrencyID::Gun)], 3);
    EXPECT_EQ(producer[static_cast<int>(ConfigEnums::CurrencyID::Meat)], 5);
    EXPECT_EQ(producer[static_cast<int>(ConfigEnums::CurrencyID::LuckyCoin)], 10);
    EXPECT_EQ(Info().GetData(20)->_gain_currency_need_idx, static_cast<int>(ConfigEnums::CurrencyID::Meat));
    EXPECT_EQ(Info().GetData(kChapel)->_gain_currency_need_idx, -1);
    EXPECT_EQ(Info().GetData(3)->_gain_currency_need_idx, -1);
}

} // namespace

#include "engine/assets/AssetService.h"
#include "game/root/GameComponents.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/InGameAstar.h"
#include "game/world/stage/InGameBaseStage.h"

namespace {

// Ties the prefab to the upgrade table: positions have to exist in the right number, lie on free
// nodes and be connected to the Gate. Components are registered before the stage is instantiated,
// since the test needs to find the stage component on the result.
TEST_F(WorldDataTest, EveryStagePositionIsReachableFromTheGate) {
    RegisterGameComponents();
    eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate("Stage_01");
    ASSERT_NE(object, nullptr);
    InGameBaseStage* stage = object->GetComponent<InGameBaseStage>();
    ASSERT_NE(stage, nullptr);
    InGameAstar* astar = stage->IngameAstar.Get();
    ASSERT_NE(astar, nullptr);
    // Init comes before the bounds, node and path queries below, which read the grid it sets up.
    astar->Init();
    ASSERT_TRUE(astar->isInitDone());
    // The grid covers the camera's default bounds.
    EXPECT_EQ(astar->WorldBottomLeft, (eng::Vector3{-28.f, -30.f, 0.f}));
    // With the lower corner this spans 75 by 65 world units: -28 to 47 across and -30 to 35
    // upwards.
    EXPECT_EQ(astar->WorldTopRight, (eng::Vector3{47.f, 35.f, 0.f}));

    // The facilities in index order.
    ASSERT_EQ(stage->list_Facility.size(), 20u);
    // Position i holds index i + 1, so entry 0 is the Gate and entry 19 is facility 20.
    for (size_t i = 0; i < stage->list_Facility.size(); ++i) {
        EXPECT_EQ(stage->list_Facility[i]->idx, static_cast<int>(i) + 1);
    }
    const Facility_Base* gate = stage->GetFacility(1);
    const eng::Vector3 from = gate->GetWorkPos(0);
    // The Gate's gain values are read as a cap on its places. The largest over ranks 0 to 3 must
    // equal the number of work positions, so a cap raised to 40 in the table needs exactly 40
    // positions in the prefab.
    int highestGateCap = 0;
    for (int rank = 0; rank <= 3; ++rank) {
        if (const Facility_UpgradeData* row = Upgrade().GetData(1, rank)) {
            for (const eng::BigInteger& cap : row->_gain_currency_value) {
                highestGateCap = std::max(highestGateCap, cap.ToInt32());
            }
        }
    }
    EXPECT_EQ(gate->GetWorkPosCount(), highestGateCap);
    EXPECT_GT(stage->GetFacility(2)->GetWorkPosCount(), 10);
    for (const Facility_Base* facility : stage->GetFacilityList()) {
        SCOPED_TRACE(facility->idx);
        const Facility_BaseLink& link = *facility->baseLink;
        // Every anchor, model variant and marker is there.
        for (const eng::Object* part : std::initializer_list<const eng::Object*>{
                 link.tr_Pos_UI.Get(), link.tr_Pos_UnlockUI.Get(), link.tr_Pos_ChapterUI.Get(), link.tr_Pos_Load.Get(),
                 link.tr_Pos_Manager.Get(), link.obj_Model.Get(), link.obj_Model_Active.Get(),
                 link.obj_Model_Disable.Get(), link.obj_Model_Chapter.Get(), link.obj_Lock.Get(), link.obj_Unlock.Get(),
                 link.obj_FxBuild.Get(), link.obj_TouchArea.Get(), link.obj_Manager.Get()}) {
            // The parts are compared through their common base class. A failure names the facility
            // through the trace but not the part, which has to be looked up in the list above.
            EXPECT_NE(part, nullptr);
        }
        // Facilities 1 and 2 have their own counts, checked before the loop.
        if (facility->idx > 2) {
            EXPECT_EQ(facility->GetWorkPosCount(), 3);
        }
        // Goods wait at three spots; the Gate and the Chapel hand nothing over.
        EXPECT_EQ(facility->GetCurrencyPosCount(), facility->idx <= 2 ? 0 : 3);
        // Work and goods positions share one list so that both get the same checks; facility 3,
        // for example, contributes 3 + 3 = 6 places.
        std::vector<eng::Vector3> places;
        for (int i = 0; i < facility->GetWorkPosCount(); ++i) {
            places.push_back(facility->GetWorkPos(i));
        }
        for (int i = 0; i < facility->GetCurrencyPosCount(); ++i) {
            places.push_back(facility->GetCurrencyPos(i));
        }
        for (const eng::Vector3& place : places) {
            const std::optional<InGameAstar::Node> node = astar->WorldToNode(place);
            // Empty would mean that the place has no node, and the node is dereferenced next.
            ASSERT_TRUE(node.has_value());
            EXPECT_FALSE(node->isObstacle) << place.x << "," << place.y;
            // A free node alone isn't enough, as it could lie in a pocket closed off by obstacles;
            // only a found path shows that it can be reached.
            EXPECT_NE(astar->FindPath(from, place, true), nullptr) << place.x << "," << place.y;
        }
    }
    EXPECT_NE(stage->tr_LordPos.Get(), nullptr);
    EXPECT_NE(stage->followerCamp.Get(), nullptr);
}

} // namespace
