// The store-review mode opens every content, package and shortcut: a shipped build can't take it from data.
#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/assets/DataChecker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#ifdef PELLORIN_DEV_TOOLS
// Chosen at compile time, so each build checks one side of the rule: with PELLORIN_DEV_TOOLS the
// flag is read and not reported, without it the flag stays false and is reported.
constexpr bool kDeveloperBuild = true;
#else
constexpr bool kDeveloperBuild = false;
#endif

constexpr const char* kRootSettingTheFlag = R"({"name": "Root", "active": false, "components": [
    {"type": "GameRoot", "IsIOS_IAP_Review": true} ]})";

TEST(StoreReviewFlagTest, OnlyADeveloperBuildReadsItFromATemplate) {
    eng::test::TempAssetFolder folder;
    folder.Write("Root.json", kRootSettingTheFlag);
    eng::Engine engine;
    // Comes before Instantiate, which needs the registration to turn the template's "GameRoot"
    // type into a component.
    RegisterGameComponents();
    engine.Service<eng::AssetService>().SetRoot(folder.Root());
    eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate("Root");
    // ASSERT ends the test here on null, as the lines below dereference the pointer.
    ASSERT_NE(object, nullptr);
    const GameRoot* root = object->GetComponent<GameRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->IsIOS_IAP_Review, kDeveloperBuild);
    eng::Object::DestroyImmediate(object);
}

TEST(StoreReviewFlagTest, TheCheckerReportsATemplateNamingItInAShippedBuild) {
    eng::test::TempAssetFolder folder;
    folder.Write("Root.json", kRootSettingTheFlag);
    eng::DataChecker checker;
    checker.SetComponentRegistration(RegisterGameComponents);
    bool reported = false;
    for (const eng::DataFinding& f : checker.Run(folder.Root())) {
        // A finding counts only when both file and path match; index 0 is the first entry of the
        // template's components. Findings about anything else are ignored.
        reported = reported || (f.file == "Root.json" && f.where == "/components/0/IsIOS_IAP_Review");
    }
    EXPECT_EQ(reported, !kDeveloperBuild);
}

} // namespace
