/*
 * Runs the platform table check over the live tables twice, once as shipped and once after
 * spoiling two of them. Each finding becomes one line of file, place and message, so a whole
 * report is compared at once, order included.
 */
#include "game/platform/rules/PlatformTableChecks.h"
#include "engine/assets/AssetService.h"
#include "game/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

namespace {

class PlatformTableChecksTest : public platformtest::PlatformFixture {
public:
    std::vector<std::string> Messages() {
        std::vector<TableChecker::Finding> out;
        PlatformTableChecks::Check(*Tables::Instance(), engine.Service<eng::AssetService>(), out);
        std::vector<std::string> messages;
        for (const TableChecker::Finding& f : out) {
            messages.push_back(f.file + " " + f.where + ": " + f.message);
        }
        return messages;
    }
};

TEST_F(PlatformTableChecksTest, ShippedValuesOutsideTheirRemoteBoundsAndLinksThatAreNotHttpsAreFound) {
    // The untouched tables must give no findings, so the three expected below can come only from
    // the edits that follow.
    EXPECT_TRUE(Messages().empty());
    static_cast<DefineData*>(Tables::Instance()->GetTable<DefineData>()->FindRowByKeyText("ab_1013_ab_key"))->_value =
        2;
    UseTable("CrossPromotionInfo", "_idx,_name,_onelink,_onelink_id\n1010,Pellorin,https://a.example,x\n"
                                   "1001,Other,http://a.example,y\n2001,Third,javascript:alert(1),z\n");
    EXPECT_EQ(Messages(), (std::vector<std::string>{
                              "tables/Define.csv ab_1013_ab_key: the shipped value 2 is outside its remote bounds 0..1",
                              "tables/CrossPromotionInfo.csv line 3, _onelink: a link must be an https address",
                              "tables/CrossPromotionInfo.csv line 4, _onelink: a link must be an https address"}));
}

} // namespace
