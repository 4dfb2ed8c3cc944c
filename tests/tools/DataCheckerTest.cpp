/*
 * Runs the data checker over three kinds of folder: the shipped assets, which must give no
 * finding, a small folder written by the test with known faults, and a copy of the shipped assets
 * damaged in chosen places. Each run gets its component types through a registration callback, and
 * further checks are added to the same checker before Run. Findings are compared by check, file
 * and place or message, and Main, the command-line entry, must turn them into exit code 0 or 1.
 */
#include "engine/assets/DataChecker.h"
#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/framework/TableChecker.h"
#include "game/root/GameComponents.h"
#include "game/root/GameDataChecks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace eng {
namespace {

// A component with one field for each rule the checker applies: object references that must
// resolve, a widget that must bind, one that may stay empty, a sprite reference and a plain
// number.
class CheckScreen : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<GameObject> btn_Close; // a widget field: must bind
    Ref<GameObject> optional;  // may stay empty
    AssetRef<Sprite> icon;
    float speed = 0;
    // The names given here are the keys a template may use for this type. That is what makes
    // "speeed" below an unknown key and not a silent default.
    void Serialize(Fields& f) override {
        Behaviour::Serialize(f);
        f.Field("target", target);
        f.Field("btn_Close", btn_Close);
        f.Field("optional", optional);
        f.Field("icon", icon);
        f.Field("speed", speed);
    }
};

// The checker runs in an engine of its own; the test's types are registered there.
class DataCheckerTest : public ::testing::Test {
protected:
    static void RegisterCheckScreen() { ComponentRegistry::Instance().Register<CheckScreen>("CheckScreen"); }
};

TEST_F(DataCheckerTest, ShippedAssetsAreSound) {
    DataChecker checker;
    // The shipped templates and scenes use the game's components.
    checker.SetComponentRegistration(RegisterGameComponents);
    const auto findings = checker.Run(test::ShippedAssets());
    // Each finding is a failure of its own, so one run lists them all with their places.
    for (const DataFinding& f : findings) {
        ADD_FAILURE() << f.ToString();
    }
    const std::string root = test::ShippedAssets();
    char name[] = "check_data";
    // Main takes writable strings as a real argv has them, hence the char array and the cast.
    // Argument 0 is the program's name and 1 the assets folder.
    char* argv[] = {name, const_cast<char*>(root.c_str())};
    EXPECT_EQ(checker.Main(2, argv), 0);
}

TEST_F(DataCheckerTest, FindsEveryFaultWithFileAndPath) {
    test::TempAssetFolder folder;
    // The only sprite is "a", so the files below can go wrong in two ways: Atlas_Nope/x names no
    // atlas, and Atlas_Ok/b names a sprite the atlas lacks.
    folder.Write("atlases/Atlas_Ok.json", R"({"sprites": ["a"]})");
    // The sound one, which must not turn up in the findings. It has no btn_Close key: the child of
    // that name is enough to bind the field. optional is bound by nothing and is no fault.
    folder.Write("UI/Good.json", R"({"components": [{"type": "CheckScreen", "target": "Panel", "icon": "Atlas_Ok/a"}],
                                     "children": [{"name": "Panel"}, {"name": "btn_Close"}]})");
    // Five faults in one file, to show that the checker goes on after the first. Panel exists but
    // has no child Gone, and no child is called btn_Close, so that field is reported though the
    // file never mentions it.
    folder.Write("UI/Broken.json", R"({
        "components": [ {"type": "CheckScreen", "speeed": 1, "target": "Panel/Gone", "icon": "Atlas_Nope/x"},
                        {"type": "Nope"} ],
        "children": [ {"name": "Panel"} ] })");
    // An explicit null for btn_Close counts as a decision to leave it empty, so only target and
    // icon are faults here. In a scene the path starts at /roots/0.
    folder.Write("Scenes/BrokenScene.json", R"({"roots": [ {"name": "R", "components": [
        {"type": "CheckScreen", "target": "Q/x", "btn_Close": null, "icon": "Atlas_Ok/b"} ]} ]})");
    folder.Write("UI/NotJson.json", "{ not json");
    folder.Write("tables/Shop.csv", "_idx\n1\n");

    DataChecker checker;
    checker.SetComponentRegistration(RegisterCheckScreen);
    // The extension point: later checks see the same catalogue and report the same way.
    checker.AddCheck("tables", [](DataCheckContext& context) {
        for (const CatalogueEntry* table : context.Assets().Catalogue().Entries(AssetKind::Table)) {
            context.Report(table->relativePath, "row 2", "a made-up fault");
        }
    });
    const auto findings = checker.Run(folder.Root());

    using Found = std::tuple<std::string, std::string, std::string>; // check, file, where
    std::set<Found> got;
    for (const DataFinding& f : findings) {
        // Comparing sets alone would hide a fault reported twice, so each insertion has to be new.
        EXPECT_TRUE(got.emplace(f.check, f.file, f.where).second) << "twice: " << f.ToString();
    }
    const std::set<Found> expected = {
        {"templates", "UI/Broken.json", "/components/0/speeed"},
        {"templates", "UI/Broken.json", "/components/0/target"},
        {"templates", "UI/Broken.json", "/components/0/icon"},
        {"templates", "UI/Broken.json", "/components/0/btn_Close"},
        {"templates", "UI/Broken.json", "/components/1/type"},
        {"templates", "Scenes/BrokenScene.json", "/roots/0/components/0/target"},
        {"templates", "Scenes/BrokenScene.json", "/roots/0/components/0/icon"},
        {"templates", "UI/NotJson.json", ""},
        {"tables", "tables/Shop.csv", "row 2"},
    };
    EXPECT_EQ(got, expected);
    // back() on an empty list is undefined, so the test stops here first.
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(findings.back().check, "tables"); // checks run in the order they were added

    const std::string root = folder.Root();
    char name[] = "check_data";
    char* argv[] = {name, const_cast<char*>(root.c_str())};
    EXPECT_EQ(checker.Main(2, argv), 1);
}

TEST_F(DataCheckerTest, LeavesTheCurrentEngineAlone) {
    test::TempAssetFolder folder;
    folder.Write("UI/Good.json", R"({"name": "Good", "children": [{"name": "Child"}]})");
    // Made before the check, so it is the current engine while the checker builds and drops its
    // own. Afterwards it must be current again, with "Mine" still its scene's one root and nothing
    // of the checked template in it.
    Engine engine;
    GameObject::Create("Mine");
    DataChecker checker;
    EXPECT_TRUE(checker.Run(folder.Root()).empty());
    EXPECT_EQ(Engine::Current(), &engine);
    EXPECT_EQ(engine.ActiveScene()->RootCount(), 1);
    EXPECT_EQ(GameObject::Find("Good"), nullptr);
}

// What the game's code names is checked too: a scene a game type loads, a settings file the game reads, and
// a file the catalogue had to leave out are all faults that say what is wrong, never "sound".
TEST_F(DataCheckerTest, FindsMissingScenesBadSettingsAndFilesLeftOut) {
    namespace fs = std::filesystem;
    test::TempAssetFolder folder;
    const fs::path root(folder.Root());
    // Starting from a full copy keeps the rest of the data in place around the damage done below.
    fs::copy(test::ShippedAssets(), root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(root / "InGameBase.json");
    // Three sorts of bad file: JSON cut off in the middle, valid JSON whose "sounds" is a number
    // and not an object, and valid JSON without the roots of a scene. Each temporary stream closes
    // at the end of its statement, so the text is on disk before the check.
    std::ofstream(root / "settings/Config.json", std::ios::trunc) << "{ \"mainFont\": ";
    std::ofstream(root / "settings/SoundPlayer.json", std::ios::trunc) << R"({"sounds": 5})";
    std::ofstream(root / "SniperScene.json", std::ios::trunc) << R"({"name": "SniperScene"})";
    // A sibling whose path begins with the root's own text, so a test for "inside" that only
    // compared prefixes would wrongly accept it.
    const fs::path outside = folder.Root() + "-outside";
    fs::create_directories(outside);
    fs::copy_file(root / "tables/Define.csv", outside / "Define.csv");
    fs::remove(root / "tables/Define.csv");
    // The table is still readable through the link, yet has to be left out and reported by both
    // the files check and the tables check.
    fs::create_symlink(outside / "Define.csv", root / "tables/Define.csv");

    DataChecker checker;
    checker.SetComponentRegistration(RegisterGameComponents);
    GameDataChecks::AddTo(checker);
    TableChecker::AddTo(checker);
    const std::vector<DataFinding> findings = checker.Run(folder.Root());
    struct Expected {
        const char* check;
        const char* file;
        const char* message;
    };
    const Expected expected[] = {
        {"files", "tables/Define.csv", "links outside the assets folder"},
        {"settings", "settings/Config.json", "is not valid JSON"},
        {"scenes", "InGameBase.json", "the scene of game type Main is missing"},
        {"scenes", "SniperScene.json", "the scene of game type Sniper is not a scene"},
        {"game settings", "settings/SoundPlayer.json", "no \"sounds\" object"},
        {"tables", "tables/Define.csv", "links outside the assets folder"},
    };
    std::string all;
    for (const DataFinding& f : findings) {
        all += "[" + f.check + "] " + f.ToString() + "\n";
    }
    for (const Expected& e : expected) {
        // Only asks that each expected fault is present. Others are allowed, since one damaged
        // file can upset several checks; the full list is printed when one is absent.
        const bool found = std::any_of(findings.begin(), findings.end(), [&](const DataFinding& f) {
            return f.check == e.check && f.file == e.file && f.message.find(e.message) != std::string::npos;
        });
        EXPECT_TRUE(found) << "[" << e.check << "] " << e.file << ": " << e.message << "\nin:\n" << all;
    }
    const std::string rootText = folder.Root();
    char name[] = "check_data";
    char* argv[] = {name, const_cast<char*>(rootText.c_str())};
    EXPECT_EQ(checker.Main(2, argv), 1);
    // The sibling lies outside the temporary folder and is removed by hand. The checks above are
    // EXPECTs, which don't return, so a failed one still gets here; an ASSERT would leave the
    // folder behind.
    fs::remove_all(outside);
}

} // namespace
} // namespace eng
