/*
 * Checks how missing sprite art is reported, first as raw gaps and then as checker output. The
 * fixture writes one small assets folder that both tests use: two atlases, three drawings, a
 * template and a table. One test points an AssetService at the folder and compares what
 * ArtReport::Find returns; the other gives the folder to DataChecker, where the gap in the atlas
 * marked artRequired becomes a finding and the rest become notes.
 */
#include "engine/assets/ArtReport.h"
#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/assets/DataChecker.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace eng {
namespace {

constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";

class ArtReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Forgotten" is entry 1 of an array, hence the expected path /sprites/1.
        folder_.Write("atlases/Atlas_Done.json", R"({"artRequired": true, "sprites": ["Drawn", "Forgotten"]})");
        // Sprites keyed by name give a path by name, /sprites/Later_A, and with no artRequired the
        // gap is not a required one.
        folder_.Write("atlases/Atlas_Later.json", R"({"sprites": {"Later_A": {}, "Drawn": {}}})");
        folder_.Write("art/Atlas_Done/Drawn.svg", kSvg);
        folder_.Write("art/Atlas_Done/Extra.svg", kSvg);
        folder_.Write("art/Atlas_Later/Drawn.svg", kSvg);
        // A template names one sprite with art, one without, and one of an atlas that does not exist.
        folder_.Write("UI/Screen.json", R"({"components": [{"type": "Image", "sprite": "Atlas_Done/Extra"}],
            "children": [{"name": "a", "components": [{"type": "Image", "sprite": "Atlas_Later[Later_B]"}]},
                         {"name": "b", "components": [{"type": "Image", "sprite": "Atlas_Nope/x"}]}]})");
        folder_.Write("tables/Things.csv", "_idx,_thing_icon,_name\n1,Drawn,x\n2,Nowhere,\"a, b\"\n3,,y\n");
    }
    test::TempAssetFolder folder_;
};

TEST_F(ArtReportTest, ListsEveryNameTheDataAsksForWithoutArt) {
    Engine engine;
    AssetService& assets = engine.Service<AssetService>();
    assets.SetRoot(folder_.Root());
    using Gap = std::tuple<std::string, std::string, std::string, std::string, bool>;
    // The set makes the order of the gaps irrelevant, but it would also hide a gap reported twice.
    std::set<Gap> got;
    for (const ArtGap& g : ArtReport::Find(assets)) {
        got.emplace(g.atlas, g.sprite, g.file, g.where, g.required);
    }
    const std::set<Gap> expected = {
        {"Atlas_Done", "Forgotten", "atlases/Atlas_Done.json", "/sprites/1", true},
        {"Atlas_Later", "Later_A", "atlases/Atlas_Later.json", "/sprites/Later_A", false},
        {"Atlas_Later", "Later_B", "UI/Screen.json", "/children/0/components/0/sprite", false},
        {"", "Nowhere", "tables/Things.csv", "line 3, _thing_icon", false},
    };
    EXPECT_EQ(got, expected);
}

TEST_F(ArtReportTest, TheCheckerFailsOnlyForAtlasesThatRequireTheirArt) {
    DataChecker checker;
    std::vector<std::string> notes;
    std::vector<DataFinding> art;
    for (const DataFinding& f : checker.Run(folder_.Root(), notes)) {
        if (f.check == "art") {
            art.push_back(f);
        }
    }
    ASSERT_EQ(art.size(), 1u);
    EXPECT_EQ(art[0].file, "atlases/Atlas_Done.json");
    EXPECT_NE(art[0].message.find("Forgotten"), std::string::npos);
    // A vector, so order and count must match. Later_A comes from the atlas file and Later_B from
    // the template, yet they share one line.
    const std::vector<std::string> expected = {
        "[art] (any atlas, named by tables/Things.csv): 1 without art: Nowhere",
        "[art] Atlas_Later: 2 without art: Later_A Later_B",
    };
    EXPECT_EQ(notes, expected);
}

} // namespace
} // namespace eng
