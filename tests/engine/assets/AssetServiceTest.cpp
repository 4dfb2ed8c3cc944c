/*
 * Exercises AssetService from address lookup to loaded objects, scenes and settings. Async
 * requests return an operation and take a callback; the tests step the engine by one frame to have
 * them delivered, or call WaitForCompletion to get the result at once. Log captures count
 * warnings, because a failed request must answer null and leave a short trace in the log. The last
 * group puts damaged or unreadable files in temporary folders and runs the same loaders on them
 * under a watchdog.
 */
#include "engine/assets/AssetService.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "support/engine/HostileFiles.h"
#include "support/engine/Watchdog.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>
#include <string>
#include <vector>

namespace eng {
namespace {

// One frame at 60 per second. One engine.Step(kDt) is what the tests mean by "the next frame".
constexpr double kDt = 1.0 / 60.0;

class AssetServiceTest : public ::testing::Test {
protected:
    // Test components are registered before a template is built, since PopupTest and SceneA carry
    // a test::TestScreen that the tests look up.
    void SetUp() override {
        test::RegisterTestComponents();
        assets.SetRoot(test::FixtureAssets());
    }

    // Must stay declared above assets: members are initialised in declaration order, and the
    // reference is taken from this engine. GoogleTest builds a new fixture for each test, so
    // catalogue, caches and scenes start fresh.
    Engine engine;
    AssetService& assets = engine.Service<AssetService>();
};

TEST_F(AssetServiceTest, CataloguesFilesByKind) {
    const AssetCatalogue& c = assets.Catalogue();
    struct Case {
        AssetKind kind;
        const char* key;
        const char* file;
    };
    // One sound file is listed under two keys, with and without its extension, and both must lead
    // to the same entry.
    for (const Case& k :
         {Case{AssetKind::Template, "UI/Popup/PopupTest", "UI/Popup/PopupTest.json"},
          Case{AssetKind::Template, "Scenes/SceneA", "Scenes/SceneA.json"},
          Case{AssetKind::Settings, "TestSettings", "settings/TestSettings.json"},
          Case{AssetKind::Atlas, "Atlas_Test", "atlases/Atlas_Test.json"},
          Case{AssetKind::Controller, "TestPopup", "anim/TestPopup.json"},
          Case{AssetKind::Material, "Gray", "materials/Gray.json"}, Case{AssetKind::Table, "Test", "tables/Test.csv"},
          Case{AssetKind::Sound, "click.wav", "sounds/click.wav"},
          Case{AssetKind::Sound, "click", "sounds/click.wav"}}) {
        const CatalogueEntry* e = c.Find(k.kind, k.key);
        ASSERT_NE(e, nullptr) << k.key;
        EXPECT_EQ(e->relativePath, k.file);
    }
    // Files of the reserved folders are not templates.
    EXPECT_EQ(c.Find(AssetKind::Template, "settings/TestSettings"), nullptr);
    EXPECT_EQ(c.Find(AssetKind::Template, "anim/TestPopup"), nullptr);
    EXPECT_EQ(assets.TableNames(), std::vector<std::string>{"Test"});
    // SoundPath also takes the folder prefix and no extension, and must agree with the catalogue's
    // own path.
    EXPECT_EQ(assets.SoundPath("sounds/click"), c.Find(AssetKind::Sound, "click")->path);
}

TEST_F(AssetServiceTest, RefusesPathLikeAddressesWithOneLineEach) {
    const std::string fixture = test::FixtureAssets();
    // Each names a file that exists, one way or another.
    ASSERT_TRUE(std::filesystem::exists(fixture + "/UI/Popup/PopupTest.json"));
    const std::vector<std::string> refused = {
        "UI/../UI/Popup/PopupTest", fixture + "/UI/Popup/PopupTest",
        "file:UI/Popup/PopupTest",  "http://localhost/UI/Popup/PopupTest",
        "UI\\Popup\\PopupTest",     "",
    };
    // Five entry points get the same address: three async calls, LoadSettings and SoundPath. Each
    // should log one refusal, which gives the count of 5 below.
    for (const std::string& address : refused) {
        SCOPED_TRACE(address);
        ScopedLogCapture log;
        int calls = 0;
        bool gotSomething = false;
        assets.InstantiateAsync(address, nullptr, [&](GameObject* go) {
            ++calls;
            gotSomething = go != nullptr;
        });
        int assetCalls = 0;
        assets.LoadAssetAsync<nlohmann::json>(address, [&](const nlohmann::json* j) {
            ++assetCalls;
            gotSomething = gotSomething || j != nullptr;
        });
        int sceneCalls = 0;
        assets.LoadSceneAsync(address, true, [&](Scene* s) {
            ++sceneCalls;
            gotSomething = gotSomething || s != nullptr;
        });
        EXPECT_TRUE(assets.LoadSettings(address).is_null());
        EXPECT_EQ(assets.SoundPath(address), "");
        // Counted before the frame runs, so refusals are logged when the request is made and not
        // when it completes.
        EXPECT_EQ(log.Count(LogLevel::Warning), 5);
        EXPECT_EQ(log.Count("refused"), 5);
        engine.Step(kDt);
        // A refused request still answers its callback, exactly once and with null, so a caller
        // waiting for it is not left hanging.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(assetCalls, 1);
        EXPECT_EQ(sceneCalls, 1);
        EXPECT_FALSE(gotSomething);
        // Still 5 after the frame: delivering the null results adds no second line.
        EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    }
}

TEST_F(AssetServiceTest, AddressNotInCatalogueFailsWithOneLine) {
    ScopedLogCapture log;
    int calls = 0;
    auto op = assets.InstantiateAsync("UI/Popup/Nope", nullptr, [&](GameObject* go) {
        ++calls;
        EXPECT_EQ(go, nullptr);
    });
    // The warning is already there before the step, while the callback is checked after it.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("UI/Popup/Nope"));
    engine.Step(kDt);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Succeeded());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AssetServiceTest, InstantiateCompletesOnTheNextFrame) {
    GameObject* parent = GameObject::Create("Parent");
    std::vector<GameObject*> made;
    auto op = assets.InstantiateAsync("World/Coin", parent->transform(), [&](GameObject* go) {
        // Pushing here records the order of delivery; the inner request is made while the frame's
        // completions are being handed out.
        made.push_back(go);
        // A request made from a callback waits for the frame after.
        assets.InstantiateAsync("World/Coin", nullptr, [&](GameObject* second) { made.push_back(second); });
    });
    // Nothing has happened yet: no result and no child under the parent, although the file is
    // already known to the catalogue.
    EXPECT_FALSE(op.IsDone());
    EXPECT_EQ(op.Result(), nullptr);
    EXPECT_EQ(parent->ChildCount(), 0);

    engine.Step(kDt);
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(made[0], nullptr);
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(op.Result(), made[0]);
    EXPECT_EQ(made[0]->Parent(), parent);
    EXPECT_TRUE(made[0]->activeInHierarchy());

    // The first step delivered one object, the second delivers the one asked for in the callback,
    // and the third must add nothing: sizes 1, 2, 2.
    engine.Step(kDt);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NE(made[1], nullptr);
    engine.Step(kDt);
    EXPECT_EQ(made.size(), 2u);
}

TEST_F(AssetServiceTest, WaitForCompletionCompletesAtOnce) {
    int calls = 0;
    auto op = assets.InstantiateAsync("World/Coin", nullptr, [&](GameObject*) { ++calls; });
    // Waiting runs the callback too. The later wait returns the same object and the later step
    // finds nothing pending, so calls stays at 1.
    GameObject* go = op.WaitForCompletion();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(op.WaitForCompletion(), go);
    engine.Step(kDt);
    EXPECT_EQ(calls, 1);

    // Loads too, and a failed request answers at once with null.
    EXPECT_NE(assets.LoadAssetAsync<SpriteAtlas>("Atlas_Test").WaitForCompletion(), nullptr);
    ScopedLogCapture log;
    EXPECT_EQ(assets.LoadAssetAsync<SpriteAtlas>("Atlas_Nope").WaitForCompletion(), nullptr);
}

TEST_F(AssetServiceTest, ParentDestroyedBeforeCompletionGivesNull) {
    GameObject* parent = GameObject::Create("Parent");
    // Starts out non-null, so a null afterwards proves that the callback ran.
    GameObject* got = parent;
    assets.InstantiateAsync("World/Coin", parent->transform(), [&](GameObject* go) { got = go; });
    Object::DestroyImmediate(parent);
    // Capture starts after the parent is destroyed, so the one warning counted comes from
    // completing the request.
    ScopedLogCapture log;
    engine.Step(kDt);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AssetServiceTest, ReleaseInstanceOnlyForObjectsItMade) {
    GameObject* mine = assets.Instantiate("World/Coin");
    ASSERT_NE(mine, nullptr);
    Ref<GameObject> ref(mine);
    GameObject* other = GameObject::Create("Other");
    // A child and a clone both stem from the service's object, but only the root it instantiated
    // itself counts as its own.
    GameObject* child = mine->GetChild(0);
    GameObject* clone = GameObject::Instantiate(mine);

    EXPECT_FALSE(assets.ReleaseInstance(other));
    EXPECT_FALSE(assets.ReleaseInstance(child));
    EXPECT_FALSE(assets.ReleaseInstance(clone));
    EXPECT_FALSE(assets.ReleaseInstance(nullptr));
    EXPECT_TRUE(assets.ReleaseInstance(mine));
    // Refused although the object still exists until the end of the frame: ownership ends with the
    // first release, not with the destruction.
    EXPECT_FALSE(assets.ReleaseInstance(mine));
    EXPECT_TRUE(ref); // destroyed at the end of the frame
    engine.Step(kDt);
    EXPECT_FALSE(ref);
    EXPECT_NE(other->Name(), ""); // untouched
}

TEST_F(AssetServiceTest, PlacesInstancesInLocalOrWorldSpace) {
    GameObject* parent = GameObject::Create("Parent");
    // The offset of 10 tells the two spaces apart; with the parent at the origin both placements
    // would look the same.
    parent->transform()->SetPosition({10, 0, 0});

    // With false the template's (1, 2, 0) is kept as the local position, which puts the object at
    // x = 11 in the world.
    GameObject* local = assets.Instantiate("World/Coin", parent->transform(), false);
    EXPECT_EQ(local->transform()->LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(local->transform()->LocalScale(), Vector3(2, 2, 1));

    // With true the template's pose is taken as world space, so the object sits at x = 1 and its
    // local x becomes 1 - 10 = -9.
    GameObject* world = assets.Instantiate("World/Coin", parent->transform(), true);
    EXPECT_EQ(world->transform()->Position(), Vector3(1, 2, 0));
    EXPECT_TRUE(world->transform()->Rotation() == Quaternion::Euler(0, 0, 90));

    // An explicit position and rotation are in world space, even with a parent, and replace the
    // template's own pose, including its 90 degree turn.
    auto op = assets.InstantiateAsync("World/Coin", Vector3(5, 6, 7), Quaternion::Identity(), parent->transform());
    GameObject* placed = op.WaitForCompletion();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->Parent(), parent);
    EXPECT_EQ(placed->transform()->Position(), Vector3(5, 6, 7));
    EXPECT_TRUE(placed->transform()->Rotation() == Quaternion::Identity());
}

TEST_F(AssetServiceTest, LoadsEveryAssetTypeByAddressAndCaches) {
    ScopedLogCapture log;
    SpriteAtlas* atlas = assets.LoadAsset<SpriteAtlas>("Atlas/Atlas_Test");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->spriteCount(), 2);
    EXPECT_EQ(assets.LoadAsset<SpriteAtlas>("Atlas_Test"), atlas);

    // Three spellings of one sprite address must return the same pointer: slash, brackets, and the
    // slash form with an Atlas/ prefix. Separate copies would break comparisons by pointer and the
    // load counts.
    Sprite* gem = assets.LoadAsset<Sprite>("Atlas_Test/icon_gem");
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->rect().width, 64.f);
    EXPECT_EQ(assets.LoadAsset<Sprite>("Atlas_Test[icon_gem]"), gem);
    EXPECT_EQ(assets.LoadAsset<Sprite>("Atlas/Atlas_Test/icon_gem"), gem);

    AnimatorController* controller = assets.LoadAsset<AnimatorController>("anim/TestPopup");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Name(), "TestPopup");
    EXPECT_EQ(assets.LoadAsset<AnimatorController>("TestPopup"), controller);

    Material* gray = assets.LoadAsset<Material>("materials/Gray");
    ASSERT_NE(gray, nullptr);
    EXPECT_TRUE(gray->IsGrayscale());
    EXPECT_FLOAT_EQ(gray->GetFloat("_Amount"), 0.75f);
    // An alpha of 128 out of 255 is about 0.502, not 0.5, hence the fraction and the tolerance.
    EXPECT_NEAR(gray->color().a, 128.f / 255.f, 1e-6);
    // Materials without a file of their own come from the Materials settings asset.
    Material* tinted = assets.LoadAsset<Material>("Tinted");
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->color().g, 0.f);
    EXPECT_EQ(assets.LoadAsset<Material>("materials/Tinted"), tinted);

    const nlohmann::json* settings = assets.LoadAsset<nlohmann::json>("settings/TestSettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ((*settings)["volume"], 0.5);
    const std::string* table = assets.LoadAsset<std::string>("tables/Test");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->substr(0, 10), "_idx,_name");
    // No load up to here may log, so the single warning counted next belongs to the missing
    // material.
    EXPECT_EQ(log.Entries().size(), 0u);
    EXPECT_EQ(assets.LoadAsset<Material>("NoSuchMaterial"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);

    // Asked through the async call, the cached asset still answers on the next frame.
    Sprite* later = nullptr;
    assets.LoadAssetAsync<Sprite>("Atlas_Test/icon_gem", [&](Sprite* s) { later = s; });
    // Delivering a cached asset inside the call would make callback timing depend on what was
    // loaded before.
    EXPECT_EQ(later, nullptr);
    engine.Step(kDt);
    EXPECT_EQ(later, gem);
}

TEST_F(AssetServiceTest, ReleaseCountsLoadsAndUnloadsAtTheLast) {
    Sprite* gem = assets.LoadAsset<Sprite>("Atlas_Test/icon_gem");
    ASSERT_NE(gem, nullptr);
    // The Ref does not keep the sprite alive; it reads false once the sprite is gone, which makes
    // the moment of unloading visible.
    Ref<Sprite> gemRef(gem);
    SpriteAtlas* atlas = assets.LoadAsset<SpriteAtlas>("Atlas_Test");
    Ref<SpriteAtlas> atlasRef(atlas);
    EXPECT_EQ(assets.LoadAsset<Sprite>("Atlas_Test/icon_gem"), gem);
    // The cached second load counts as well, so two releases are needed to match it.
    EXPECT_EQ(assets.LoadCount(gem), 2);

    EXPECT_TRUE(assets.Release(gem));
    EXPECT_TRUE(gemRef);
    EXPECT_TRUE(assets.Release(gem));
    // The atlas is still held by its own load.
    EXPECT_TRUE(gemRef);
    // With the sprite's two loads given back, this was the last hold on the atlas, so atlas and
    // sprite go together.
    EXPECT_TRUE(assets.Release(atlas));
    EXPECT_FALSE(atlasRef);
    EXPECT_FALSE(gemRef);

    ScopedLogCapture log;
    // Never loaded through the service, so there is no count to lower: the call answers false and
    // warns.
    Material foreign;
    EXPECT_FALSE(assets.Release(&foreign));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    const nlohmann::json* doc = assets.LoadAsset<nlohmann::json>("settings/TestSettings");
    EXPECT_TRUE(assets.Release(doc));
    // One load allows one release; the second finds nothing left to give back.
    EXPECT_FALSE(assets.Release(doc));
}

TEST_F(AssetServiceTest, TemplateAssetsStayLoadedForTheirInstances) {
    GameObject* popup = assets.Instantiate("UI/Popup/PopupTest");
    ASSERT_NE(popup, nullptr);
    Sprite* gem = assets.LoadAsset<Sprite>("Atlas_Test/icon_gem");
    EXPECT_EQ(popup->GetComponent<test::TestScreen>()->icon.Get(), gem);
    // Gives back only the load made by this test. The popup's own use of the sprite must keep it
    // loaded, or its icon would go null.
    EXPECT_TRUE(assets.Release(gem));
    EXPECT_EQ(popup->GetComponent<test::TestScreen>()->icon.Get(), gem);
}

TEST_F(AssetServiceTest, LoadsSettingsByTypeName) {
    const nlohmann::json settings = assets.LoadSettings("TestSettings");
    EXPECT_EQ(settings["languages"][1], "ko");
    EXPECT_TRUE(assets.HasSettings("TestSettings"));
    ScopedLogCapture log;
    EXPECT_TRUE(assets.LoadSettings("Nope").is_null());
    // Asking whether settings exist logs nothing, so the one warning counted comes from
    // LoadSettings above.
    EXPECT_FALSE(assets.HasSettings("Nope"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AssetServiceTest, SingleSceneLoadReplacesTheOldSceneAndKeepsPersistentObjects) {
    GameObject* old = GameObject::Create("OldRoot");
    Ref<GameObject> oldRef(old);
    GameObject* keeper = GameObject::Create("Keeper");
    // Takes the object out of the scene about to be replaced; without this it would go the way of
    // OldRoot.
    GameObject::DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);
    std::vector<std::string> released;
    // Records scene names in order of release, so the test can check which scenes went and when.
    assets.OnSceneReleased([&](Scene& s) { released.push_back(s.Name()); });

    Scene* loaded = nullptr;
    auto op = assets.LoadSceneAsync("Scenes/SceneA", true, [&](Scene* s) { loaded = s; });
    EXPECT_FALSE(op.IsDone());
    // The old scene stays until the frame in which the new one is ready.
    EXPECT_TRUE(oldRef);
    engine.Step(kDt);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(op.Result(), loaded);
    EXPECT_EQ(loaded->Name(), "SceneA");
    EXPECT_EQ(engine.ActiveScene(), loaded);
    EXPECT_FALSE(oldRef);
    EXPECT_TRUE(keeperRef);
    // "Main" is the scene the engine started with, and the only one released so far.
    EXPECT_EQ(released, std::vector<std::string>{"Main"});
    ASSERT_EQ(loaded->RootCount(), 2);
    GameObject* a1 = loaded->GetRootGameObjects()[0];
    GameObject* a2 = loaded->GetRootGameObjects()[1];
    EXPECT_TRUE(a1->activeInHierarchy());
    // Scene paths start with a root's name.
    EXPECT_EQ(a1->GetComponent<test::TestScreen>()->panel.Get(), a2->GetChild(0));

    // Additive keeps what is there; the next single load releases both.
    Scene* b = assets.LoadScene("Scenes/SceneB", false);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(engine.LoadedScenes().size(), 3u); // A, B and the persistent one
    // An additive load does not change the active scene.
    EXPECT_EQ(engine.ActiveScene(), loaded);
    // SceneB is loaded a second time here, so the "SceneB" in the released list is the earlier
    // additive copy, not this one.
    Scene* again = assets.LoadScene("Scenes/SceneB", true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(released, (std::vector<std::string>{"Main", "SceneA", "SceneB"}));
    EXPECT_EQ(op.Result(), nullptr); // SceneA is gone
    EXPECT_TRUE(keeperRef);
}

// A load hands back its own scene and nothing else. Once that scene is gone, by a single load or an unload,
// the operation reads null, even when a newer scene was built at the very address the old one had (an
// optimised build's allocator hands the freed block straight back).
TEST_F(AssetServiceTest, AStaleSceneLoadNeverHandsBackANewerScene) {
    // Two ways for a scene to go: the first pass lets the next single load replace it, the second
    // unloads it explicitly before anything else is loaded.
    for (const bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unloaded, then other scenes loaded" : "replaced by single loads");
        auto stale = assets.LoadSceneAsync("Scenes/SceneA", true);
        Scene* old = stale.WaitForCompletion();
        ASSERT_NE(old, nullptr);
        // Kept as a plain address for the failure message; it is compared but never followed once
        // the scene is gone.
        const void* oldAddress = old;
        if (unload) {
            assets.UnloadScene(old);
            EXPECT_EQ(stale.Result(), nullptr);
        }
        // Eight single loads, SceneB on even turns and SceneA on odd ones, give the allocator
        // repeated chances to reuse the old block. The SceneA turns also bring back the same name,
        // so neither address nor name may identify the load.
        for (int i = 0; i < 8; ++i) {
            Scene* newer = assets.LoadScene(i % 2 == 0 ? "Scenes/SceneB" : "Scenes/SceneA", true);
            ASSERT_NE(newer, nullptr);
            EXPECT_EQ(stale.Result(), nullptr) << "load " << i << (newer == oldAddress ? ", at the old address" : "");
            EXPECT_FALSE(stale.Succeeded());
        }
    }
}

TEST_F(AssetServiceTest, MissingSceneLeavesTheCurrentSceneInPlace) {
    Ref<GameObject> old(GameObject::Create("OldRoot"));
    ScopedLogCapture log;
    // The failure has to be found before anything is released; otherwise the player would be left
    // with no scene at all.
    EXPECT_EQ(assets.LoadScene("Scenes/Nope"), nullptr);
    EXPECT_TRUE(old);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// ---- hostile files ----

// Every hostile thing a data file can be, for the readers below. A pipe, a link out of the folder and a
// folder never reach the catalogue (the scan says so); the rest are catalogued and refused when read.
struct HostileAsset {
    // Decides both what is put on disk and the label shown when a case fails.
    test::Hostile kind;
    const char* logged; // nullptr: the reader's own "not there" line
};
// Each text is a fragment of the expected log line, so changing the wording of those messages
// means changing it here. A folder named like a data file has no fragment and falls back to
// absentLine.
constexpr HostileAsset kHostileAssets[] = {
    {test::Hostile::DeepNesting, "nested deeper than 128 levels"},  {test::Hostile::HugeSize, "bytes, more than"},
    {test::Hostile::Fifo, "is a named pipe, not a regular file"},   {test::Hostile::Directory, nullptr},
    {test::Hostile::SymlinkOut, "links outside the assets folder"}, {test::Hostile::NoPermission, "Permission denied"},
};

// Puts each hostile file at relative in a fresh assets folder and runs read on it under a watchdog; read
// checks the reader's fallback. Every case logs what is wrong in short lines, and nothing crashes or hangs.
void ForEachHostileAsset(AssetService& assets, const std::string& relative, const std::string& sound,
                         const char* absentLine, const std::function<void()>& read) {
    for (const HostileAsset& c : kHostileAssets) {
        SCOPED_TRACE(test::ToString(c.kind));
        test::TempAssetFolder folder;
        // Beside the temporary folder, not in it, so that a link leading there really leaves the
        // assets folder.
        const std::filesystem::path outside = folder.Root() + "-outside";
        // Here sound means well-formed content for the reader under test, not audio. The size
        // limit comes from JsonReader itself, so the oversized case follows if the limit changes.
        test::PlaceHostile(c.kind, std::filesystem::path(folder.Root()) / relative, sound, outside,
                           JsonReader::kMaxBytes);
        // Opening a named pipe for reading can block for good when nobody writes to it, so a
        // reader that tries would hang the whole run without this bound.
        test::RunBounded(relative + " as " + test::ToString(c.kind), 20, [&] {
            // Capture begins before SetRoot so that lines from scanning the folder are counted
            // along with those from reading.
            ScopedLogCapture log;
            assets.SetRoot(folder.Root());
            read();
            EXPECT_GE(log.Count(c.logged != nullptr ? c.logged : absentLine), 1);
            // The limit covers everything read does, so a callback that makes several calls must
            // still stay within two lines.
            EXPECT_LE(log.Entries().size(), 2u);
            for (const LogEntry& line : log.Entries()) {
                // Keeps a message from carrying the file's content into the log; the failure text
                // is cut to the same length for that reason.
                EXPECT_LT(line.message.size(), 400u) << line.message.substr(0, 400);
            }
        });
        // The outside path is not within the temporary folder, so it is removed separately.
        std::filesystem::remove_all(outside);
    }
}

// Links are judged by where they lead: one to a file inside the folder is an ordinary entry.
TEST_F(AssetServiceTest, ALinkToAFileInsideTheFolderIsCatalogued) {
    test::TempAssetFolder folder;
    folder.Write("UI/Real.json", R"({"name": "Real"})");
    std::filesystem::create_directories(std::filesystem::path(folder.Root()) / "Other");
    // The target comes first and the new link second.
    std::filesystem::create_symlink(std::filesystem::path(folder.Root()) / "UI/Real.json",
                                    std::filesystem::path(folder.Root()) / "Other/Alias.json");
    assets.SetRoot(folder.Root());
    EXPECT_NE(assets.Catalogue().Find(AssetKind::Template, "Other/Alias"), nullptr);
    EXPECT_TRUE(assets.Catalogue().Skipped().empty());
    GameObject* alias = assets.Instantiate("Other/Alias");
    ASSERT_NE(alias, nullptr);
    // The name comes from the JSON that the link leads to, not from the address it was loaded by.
    EXPECT_EQ(alias->Name(), "Real");
}

TEST_F(AssetServiceTest, AHostileTemplateGivesNoInstanceAndALogLine) {
    ForEachHostileAsset(assets, "UI/Hostile.json", R"({"name": "Hostile", "children": [{"name": "Child"}]})",
                        "no template at address 'UI/Hostile'", [&] {
                            // A marker that is not null and is never followed: only a callback
                            // that ran with null can clear it.
                            GameObject* later = reinterpret_cast<GameObject*>(1);
                            assets.InstantiateAsync("UI/Hostile", nullptr, [&](GameObject* go) { later = go; });
                            engine.Step(kDt);
                            EXPECT_EQ(later, nullptr);
                            // A failed build must not leave a half-made object behind in the
                            // scene.
                            EXPECT_EQ(GameObject::Find("Hostile"), nullptr);
                        });
}

TEST_F(AssetServiceTest, AHostileSceneLeavesTheCurrentSceneInPlace) {
    ForEachHostileAsset(assets, "Scenes/Hostile.json", R"({"name": "Hostile", "roots": [{"name": "R"}]})",
                        "no scene at address 'Scenes/Hostile'", [&] {
                            // Made anew for each case, because the engine and its scene are shared
                            // by the whole loop.
                            Ref<GameObject> old(GameObject::Create("OldRoot"));
                            Scene* before = engine.ActiveScene();
                            EXPECT_EQ(assets.LoadScene("Scenes/Hostile"), nullptr);
                            EXPECT_TRUE(old);
                            EXPECT_EQ(engine.ActiveScene(), before);
                            // Clears the root before the next case, so that old objects do not
                            // pile up in the shared scene.
                            Object::DestroyImmediate(old.Get());
                        });
}

TEST_F(AssetServiceTest, HostileSettingsReadAsNoSettings) {
    ForEachHostileAsset(assets, "settings/Hostile.json", R"({"languages": ["en", "ko"]})",
                        "no settings asset 'Hostile'", [&] {
                            // Reads the same file in two ways: LoadSettings answers null and
                            // leaves the reason in the log, while TryLoadSettings returns false
                            // and hands the reason back in error.
                            EXPECT_TRUE(assets.LoadSettings("Hostile").is_null());
                            nlohmann::json document;
                            std::string error;
                            EXPECT_FALSE(assets.TryLoadSettings("Hostile", document, error));
                            EXPECT_FALSE(error.empty());
                            // On failure the output document must stay null, so a caller cannot
                            // mistake a partly read file for settings.
                            EXPECT_TRUE(document.is_null());
                        });
}

} // namespace
} // namespace eng
