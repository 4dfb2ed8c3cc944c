/*
 * Checks how component types are registered and created by name, and which engine a registration
 * belongs to. The registry reached through Instance() follows the live Engine, so every test
 * builds an Engine before it asks for the registry or registers a type. The first test sends the
 * registered names through creation, cloning and a template build; the others cover name clashes
 * and how long a registration lasts.
 */
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <typeinfo>
#include <vector>

namespace eng {
namespace {

TEST(ComponentRegistryTest, EngineComponentsAreMadeByNameAndClone) {
    Engine engine;
    ComponentRegistry& registry = ComponentRegistry::Instance();
    // Taken before a test type is registered, so the loop covers what a new engine brings by
    // itself.
    const std::vector<std::string> names = registry.Names();
    for (const char* expected : {"Image", "Text", "Canvas", "SpriteRenderer", "Camera", "Animator", "BoxCollider2D"}) {
        EXPECT_TRUE(registry.Has(expected)) << expected;
    }
    nlohmann::json doc = {{"name", "All"}, {"children", nlohmann::json::array()}};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto made = registry.Create(name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(registry.NameOf(*made), name);
        auto copy = made->Clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(typeid(*copy), typeid(*made));
        // The three opening braces are an array, an object in it and a key with its value: Image
        // gives {"name": "Image", "components": [{"type": "Image"}]}.
        doc["children"].push_back({{"name", name}, {"components", {{{"type", name}}}}});
    }
    // Every type also builds from a template, lives through a frame and goes again.
    std::vector<AssetIssue> issues;
    TemplateLoader loader(registry, nullptr, &issues);
    const auto roots = loader.Build(doc, "All.json", nullptr, "All");
    ASSERT_EQ(roots.size(), 1u);
    TemplateLoader::Activate(roots);
    engine.Step(1.0 / 60.0);
    // The list may hold Unbound issues; an issue of another kind fails the test and prints its
    // text.
    for (const AssetIssue& issue : issues) {
        EXPECT_EQ(issue.kind, AssetIssueKind::Unbound) << issue.ToString();
    }
    Object::DestroyImmediate(roots[0].object);
}

TEST(ComponentRegistryTest, NamesBelongToOneType) {
    Engine engine;
    ComponentRegistry& registry = ComponentRegistry::Instance();
    test::RegisterTestComponents();
    ScopedLogCapture log;
    EXPECT_TRUE(registry.Register<test::TestButton>("TestButton")); // again, same type: fine and quiet
    EXPECT_EQ(log.Entries().size(), 0u);
    // The name already belongs to another type, so this is refused with one warning, and the
    // Create below shows that the first owner keeps it.
    EXPECT_FALSE(registry.Register<test::TestButton>("TestScreen"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    auto screen = registry.Create("TestScreen");
    EXPECT_NE(dynamic_cast<test::TestScreen*>(screen.get()), nullptr);
    EXPECT_EQ(registry.Create("NoSuchType"), nullptr);
}

// What one engine was given stays with it: the next engine knows the engine's own types and nothing else,
// and a name taken in the first is free in the second.
TEST(ComponentRegistryTest, EachEngineStartsWithOnlyTheEnginesOwnTypes) {
    {
        Engine first;
        test::RegisterTestComponents();
        EXPECT_TRUE(ComponentRegistry::Instance().Has("TestScreen"));
        {
            // While nested lives, Instance() answers for it; once its scope closes, the lookup
            // goes back to first and its types.
            Engine nested;
            EXPECT_FALSE(ComponentRegistry::Instance().Has("TestScreen"));
            EXPECT_TRUE(ComponentRegistry::Instance().Has("Image"));
        }
        EXPECT_TRUE(ComponentRegistry::Instance().Has("TestScreen")) << "the first engine's types are back";
    }
    Engine second;
    ComponentRegistry& registry = ComponentRegistry::Instance();
    EXPECT_FALSE(registry.Has("TestScreen"));
    EXPECT_EQ(registry.Create("TestButton"), nullptr);
    ScopedLogCapture log;
    EXPECT_TRUE(registry.Register<test::TestScreen>("TestButton"));
    EXPECT_EQ(log.Entries().size(), 0u);
}

} // namespace
} // namespace eng
