/*
 * Checks that JSON templates become object trees with their components, fields, references and
 * assets in place, and that faulty templates still build. Most tests go through
 * AssetService::Instantiate, which reports faults to the log; the last one drives TemplateLoader
 * directly and collects the issues in a list. The good cases share one fixture template,
 * PopupTest, whose values are repeated in the assertions, so template and test must change
 * together. The fault cases each write their own small document to a temporary folder.
 */
#include "engine/assets/TemplateLoader.h"
#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

using test::TestButton;
using test::TestMode;
using test::TestScreen;

// Gives each test a new engine that knows the test components and reads the fixture assets. engine
// must stay declared above assets, because members are initialised in order and assets is a
// reference obtained from it.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::RegisterTestComponents();
        assets.SetRoot(test::FixtureAssets());
    }

    // Finds a descendant by a slash-separated path relative to root, with root's own name left
    // out. Gives nullptr when there is no such path, so callers can assert on the result.
    static GameObject* At(GameObject* root, const char* path) {
        Transform* t = root->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }

    Engine engine;
    AssetService& assets = engine.Service<AssetService>();
};

TEST_F(TemplateTest, BuildsNestedChildrenFieldsReferencesAndAssets) {
    ScopedLogCapture log;
    GameObject* root = assets.Instantiate("UI/Popup/PopupTest");
    ASSERT_NE(root, nullptr);
    // The streamed message is evaluated just when the check fails, so front() is not called on an
    // empty list.
    EXPECT_EQ(log.Entries().size(), 0u) << log.Entries().front().message;

    // The tree, in order, with the object settings.
    EXPECT_EQ(root->Name(), "PopupTest");
    EXPECT_EQ(root->Tag(), "Popup");
    EXPECT_EQ(root->Layer(), 5);
    ASSERT_EQ(root->ChildCount(), 1);
    GameObject* panel = root->GetChild(0);
    ASSERT_EQ(panel->ChildCount(), 2);
    EXPECT_EQ(panel->GetChild(0)->Name(), "Icon");
    EXPECT_EQ(panel->GetChild(1)->Name(), "Buttons");
    GameObject* icon = At(root, "Panel/Icon");
    GameObject* yes = At(root, "Panel/Buttons/btn_Yes");
    GameObject* cancel = At(root, "Panel/Buttons/btn_Cancel");
    ASSERT_TRUE(icon && yes && cancel);
    // The icon was found by path although it is switched off, so the lookup reaches inactive
    // objects too.
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(icon->Tag(), "Icon");
    EXPECT_EQ(icon->Layer(), 3);
    EXPECT_TRUE(yes->activeInHierarchy());

    // UI transforms all the way down (children of a RectTransform default to one).
    auto* panelRect = dynamic_cast<RectTransform*>(panel->transform());
    // dynamic_cast gives nullptr for a plain Transform, so these checks tell which kind of
    // transform the loader made.
    ASSERT_NE(panelRect, nullptr);
    ASSERT_NE(dynamic_cast<RectTransform*>(yes->transform()), nullptr);
    auto* rootRect = dynamic_cast<RectTransform*>(root->transform());
    ASSERT_NE(rootRect, nullptr);
    EXPECT_EQ(rootRect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(panelRect->anchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(panelRect->sizeDelta(), Vector2(300, 200));

    // Values of every kind.
    auto* screen = root->GetComponent<TestScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title, "Hello");
    // A component object already uses the key "type" to name its class. A field with that name can
    // therefore be set through the nested "fields" object, where the two do not collide.
    EXPECT_EQ(screen->type, 7); // from "fields": the component's own "type" is its type name
    EXPECT_EQ(screen->count, 3);
    // Larger than 2^32 = 4294967296, so a value passed through a 32-bit integer on the way would
    // come out different.
    EXPECT_EQ(screen->big, 5000000000LL);
    EXPECT_FLOAT_EQ(screen->speed, 1.5f);
    EXPECT_TRUE(screen->flag);
    EXPECT_EQ(screen->mode, TestMode::Busy);
    EXPECT_FLOAT_EQ(screen->tint.r, 1.f);
    // An alpha byte of 128 becomes 128 / 255, about 0.502, and not exactly one half.
    EXPECT_NEAR(screen->tint.a, 128.f / 255.f, 1e-6);
    EXPECT_EQ(screen->offset, Vector2(4, 5));
    EXPECT_EQ(screen->area.width, 30.f);
    EXPECT_EQ(screen->area.height, 40.f);
    EXPECT_TRUE(screen->turn == Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(screen->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(screen->reward.amount, 10);
    EXPECT_EQ(screen->reward.currency, "gem");
    ASSERT_EQ(screen->rewards.size(), 2u);
    EXPECT_EQ(screen->rewards[1].amount, 2);

    // References by path, into structs and lists too; component fields take the object's component.
    EXPECT_EQ(screen->panel.Get(), panel);
    EXPECT_EQ(screen->self.Get(), root);
    EXPECT_EQ(screen->reward.icon.Get(), icon);
    // The first reward has no icon while the second has one, so list elements are resolved
    // separately.
    EXPECT_EQ(screen->rewards[0].icon.Get(), nullptr);
    EXPECT_EQ(screen->rewards[1].icon.Get(), panel);
    // The template names an object, but the field wants a TestButton: the loader takes that
    // component from the object found.
    EXPECT_EQ(screen->btn_No.Get(), cancel->GetComponent<TestButton>());
    ASSERT_EQ(screen->buttons.size(), 2u);
    EXPECT_EQ(screen->buttons[0].Get(), yes->GetComponent<TestButton>());
    EXPECT_EQ(screen->buttons[1].Get(), cancel->GetComponent<TestButton>());
    // The enabled flag and the label are both component data; the object that carries them can be
    // active while its button is disabled.
    EXPECT_FALSE(cancel->GetComponent<TestButton>()->enabled());
    EXPECT_EQ(cancel->GetComponent<TestButton>()->label, "Cancel");

    // Asset references by address.
    EXPECT_EQ(screen->icon.address, "Atlas_Test/icon_gem");
    ASSERT_NE(screen->icon.Get(), nullptr);
    EXPECT_EQ(screen->icon.Get()->Name(), "icon_gem");
    ASSERT_NE(screen->controller.Get(), nullptr);
    EXPECT_EQ(screen->controller.Get()->Layers().front().states.front().clip.name, "Show");

    // Awake ran once everything was in place.
    EXPECT_TRUE(screen->awakeSawReferences);
    EXPECT_EQ(screen->awakeTitle, "Hello");
}

TEST_F(TemplateTest, EachInstanceRefersToItsOwnObjects) {
    GameObject* a = assets.Instantiate("UI/Popup/PopupTest");
    GameObject* b = assets.Instantiate("UI/Popup/PopupTest");
    ASSERT_TRUE(a && b);
    // Both instances come from one template. If references were resolved once and reused, b's
    // panel would point into a's tree.
    EXPECT_EQ(a->GetComponent<TestScreen>()->panel.Get(), a->GetChild(0));
    EXPECT_EQ(b->GetComponent<TestScreen>()->panel.Get(), b->GetChild(0));
    // Shared assets are shared.
    EXPECT_EQ(a->GetComponent<TestScreen>()->icon.Get(), b->GetComponent<TestScreen>()->icon.Get());

    // And a clone made by the engine keeps pointing inside itself.
    GameObject* c = GameObject::Instantiate(a);
    // Cloning an object is a different route from building a template: the reference already
    // points at a's button and has to be moved to the matching button under c.
    EXPECT_EQ(c->GetComponent<TestScreen>()->btn_Yes.Get(), At(c, "Panel/Buttons/btn_Yes")->GetComponent<TestButton>());
}

TEST_F(TemplateTest, BindsReferencesByChildName) {
    GameObject* root = assets.Instantiate("UI/Popup/PopupTest");
    ASSERT_NE(root, nullptr);
    // btn_Yes is left out of the template and btn_Skip is written as null. The loader has to tell
    // these apart, because just a missing value is looked up by child name.
    auto* screen = root->GetComponent<TestScreen>();
    // No value in the template: found as the descendant named btn_Yes, several levels down.
    EXPECT_EQ(screen->btn_Yes.Get(), At(root, "Panel/Buttons/btn_Yes")->GetComponent<TestButton>());
    // An explicit null is kept even though a child named btn_Skip exists.
    EXPECT_EQ(screen->btn_Skip.Get(), nullptr);
}

// One fault per document: each gives exactly one log line naming the file and the JSON path, and the
// object still builds with the faulty field at its default.
struct FaultCase {
    // Becomes the end of the generated test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    const char* document;
    const char* path; // expected in the line
    // A piece of the message, not the whole, so the rest of its wording can change freely.
    const char* words;
};

class TemplateFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TemplateFaultTest, GivesOneLogLineWithFileAndPath) {
    const FaultCase& c = GetParam();
    test::TempAssetFolder folder;
    // The atlas exists and holds one sprite. This lets the missing-sprite case fail on the sprite
    // itself, and keeps it apart from the case where the atlas is missing.
    folder.Write("atlases/Atlas_Test.json", R"({"sprites": ["icon_gem"]})");
    folder.Write("UI/Case.json", c.document);
    // Built after the folder and therefore destroyed before it, so the files outlive the engine
    // that reads them.
    Engine engine;
    // Has to follow the engine, since registrations go to the engine that is live at the time.
    test::RegisterTestComponents();
    AssetService& assets = engine.Service<AssetService>();
    assets.SetRoot(folder.Root());

    ScopedLogCapture log;
    GameObject* root = assets.Instantiate("UI/Case");
    ASSERT_NE(root, nullptr);
    // Exactly one line: a fault that is reported again by a later step, such as binding, fails
    // here.
    ASSERT_EQ(log.Entries().size(), 1u);
    const std::string line = log.Entries().front().message;
    EXPECT_NE(line.find("UI/Case.json"), std::string::npos) << line;
    // The " at " before and the colon after pin down the whole path. A report for
    // /components/0/rewards would not pass for /components/0/rewards/1/amuont.
    EXPECT_NE(line.find(std::string(" at ") + c.path + ":"), std::string::npos) << line;
    EXPECT_NE(line.find(c.words), std::string::npos) << line;

    // Some documents, such as the one with an unknown object key, have no TestScreen, so its
    // defaults are checked just where it exists.
    if (auto* screen = root->GetComponent<TestScreen>()) {
        // These four fields stay at their defaults in all the cases that have a screen, whichever
        // field carried the fault.
        EXPECT_EQ(screen->count, 0);
        EXPECT_EQ(screen->panel.Get(), nullptr);
        EXPECT_EQ(screen->btn_No.Get(), nullptr);
        EXPECT_EQ(screen->icon.Get(), nullptr);
    }
    // The fault is reported once per template, not once per instance.
    EXPECT_NE(assets.Instantiate("UI/Case"), nullptr);
    EXPECT_EQ(log.Entries().size(), 1u);
}

// Each case is a complete template with one thing wrong. Paths count list elements from zero: in
// the nested-field case the second reward holds the misspelt key, which gives
// /components/0/rewards/1/amuont. The component's own "type" must be right wherever a field is the
// target, or a second line about the type would appear.
INSTANTIATE_TEST_SUITE_P(
    Faults, TemplateFaultTest,
    ::testing::Values(
        FaultCase{"UnknownField", R"({"components": [{"type": "TestScreen", "cuont": 3}]})", "/components/0/cuont",
                  "unknown field 'cuont'"},
        FaultCase{"WrongValueType", R"({"components": [{"type": "TestScreen", "count": "three"}]})",
                  "/components/0/count", "must be an integer"},
        FaultCase{"FractionForInteger", R"({"components": [{"type": "TestScreen", "count": 2.5}]})",
                  "/components/0/count", "must be an integer"},
        FaultCase{"BrokenPath",
                  R"({"components": [{"type": "TestScreen", "panel": "Panel/Nope"}], "children": [{"name": "Panel"}]})",
                  "/components/0/panel", "no object at path 'Panel/Nope'"},
        FaultCase{"PathToObjectWithoutTheComponent",
                  R"({"components": [{"type": "TestScreen", "btn_No": "Panel"}], "children": [{"name": "Panel"}]})",
                  "/components/0/btn_No", "has no TestButton"},
        FaultCase{"NamedChildWithoutTheComponent",
                  R"({"components": [{"type": "TestScreen"}], "children": [{"name": "btn_Yes"}]})",
                  "/components/0/btn_Yes", "the child named 'btn_Yes' has no TestButton"},
        FaultCase{"UnknownComponentType", R"({"components": [{"type": "TestScreen"}, {"type": "NoSuchThing"}]})",
                  "/components/1/type", "unknown component type 'NoSuchThing'"},
        FaultCase{"MissingSprite", R"({"components": [{"type": "TestScreen", "icon": "Atlas_Test/nope"}]})",
                  "/components/0/icon", "no sprite 'nope'"},
        FaultCase{"MissingAtlas", R"({"components": [{"type": "TestScreen", "icon": "Atlas_Gone/icon_gem"}]})",
                  "/components/0/icon", "no atlas 'Atlas_Gone'"},
        FaultCase{"RefusedAssetAddress", R"({"components": [{"type": "TestScreen", "icon": "../atlases/x"}]})",
                  "/components/0/icon", "refused"},
        FaultCase{"UnknownObjectKey", R"({"children": [{"name": "A", "colour": 1}]})", "/children/0/colour",
                  "unknown key 'colour'"},
        FaultCase{"RectKeyOnPlainTransform", R"({"transform": {"type": "Transform", "sizeDelta": [1, 2]}})",
                  "/transform/sizeDelta", "unknown key 'sizeDelta' of a Transform"},
        FaultCase{"UnknownFieldInFieldsObject",
                  R"({"components": [{"type": "TestScreen", "fields": {"type": 1, "tpye": 2}}]})",
                  "/components/0/fields/tpye", "unknown field 'tpye'"},
        FaultCase{"WrongTypeInFieldsObject", R"({"components": [{"type": "TestScreen", "fields": {"count": true}}]})",
                  "/components/0/fields/count", "must be an integer"},
        FaultCase{"UnknownNestedField",
                  R"({"components": [{"type": "TestScreen", "rewards": [{"amount": 1}, {"amuont": 2}]}]})",
                  "/components/0/rewards/1/amuont", "unknown field 'amuont'"}),
    [](const ::testing::TestParamInfo<FaultCase>& p) { return std::string(p.param.name); });

TEST(TemplateLoaderTest, BadShapesNeverStopTheBuild) {
    Engine engine;
    test::RegisterTestComponents();
    std::vector<AssetIssue> issues;
    // Without an asset service, issues go to the list handed in here, and none of the documents
    // below refers to an asset.
    TemplateLoader loader(ComponentRegistry::Instance(), nullptr, &issues);
    // A child that is not an object, components that are not a list, a deep chain beyond the limit.
    nlohmann::json deep = nlohmann::json::object();
    // Points at the innermost object so far. The loop hangs one new child under it and steps down,
    // which makes a single chain 100 levels below the root, more than the loader accepts.
    nlohmann::json* at = &deep;
    for (int i = 0; i < 100; ++i) {
        (*at)["children"] = nlohmann::json::array({nlohmann::json::object()});
        at = &(*at)["children"][0];
    }
    // The other two faults are added near the top, above the depth limit, so that the loader gets
    // to see them. They come after the loop because growing the root's list can move its elements
    // and leave the pointer dangling.
    deep["children"][0]["components"] = 7;
    deep["children"].push_back(3);
    const auto roots = loader.Build(deep, "Deep.json", nullptr, "Deep");
    ASSERT_EQ(roots.size(), 1u);
    // The document has no name, so the object takes the one passed as the last argument.
    EXPECT_EQ(roots[0].object->Name(), "Deep");
    EXPECT_FALSE(roots[0].object->activeSelf()); // the caller activates
    int deepFaults = 0;
    for (const auto& issue : issues) {
        // The comparison adds 1 for a match and 0 otherwise.
        deepFaults += issue.message.find("deeper than") != std::string::npos;
    }
    // Many levels lie beyond the limit, yet the chain is reported once, where the loader stops
    // going down.
    EXPECT_EQ(deepFaults, 1);
    // One each for the components value, the child that is a number and the depth. The unnamed
    // children add none.
    EXPECT_EQ(issues.size(), 3u);
}

} // namespace
} // namespace eng
