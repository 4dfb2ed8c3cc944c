#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/render/Sprite.h"
#include "support/engine/SourceTree.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace eng::test {

// A path in the source tree. The build names the tree: __FILE__ may be relative to wherever the compiler ran
// (a shared compiler cache rewrites it), and the tests run elsewhere.
inline std::string SourcePath(const std::string& relative) {
    return (std::filesystem::path(PELLORIN_SOURCE_DIR) / relative).lexically_normal().string();
}

// tests/fixtures/assets: the engine's own sample templates and assets.
inline std::string FixtureAssets() {
    return SourcePath("tests/fixtures/assets");
}

// The shipped assets folder: $PELLORIN_ASSETS (ctest sets it), else the repository's assets/.
inline std::string ShippedAssets() {
    if (const char* env = std::getenv("PELLORIN_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return SourcePath("assets");
}

// An assets folder made for one test and removed after it.
class TempAssetFolder {
public:
    TempAssetFolder() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("pellorin_assets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempAssetFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempAssetFolder(const TempAssetFolder&) = delete;
    TempAssetFolder& operator=(const TempAssetFolder&) = delete;

    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Root() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

class TestButton : public Behaviour {
public:
    std::string label;
    void Serialize(Fields& f) override {
        Behaviour::Serialize(f);
        f.Field("label", label);
    }
};

enum class TestMode { Idle = 0, Open = 1, Busy = 2 };

struct TestReward {
    int amount = 0;
    std::string currency;
    Ref<GameObject> icon;
    void Serialize(Fields& f) {
        f.Field("amount", amount);
        f.Field("currency", currency);
        f.Field("icon", icon);
    }
};

// A screen with a field of every kind the loader knows.
class TestScreen : public Behaviour {
public:
    std::string title;
    int type = 0; // shares its name with the component's "type" key, as an Image's does
    int count = 0;
    int64_t big = 0;
    float speed = 0;
    bool flag = false;
    TestMode mode = TestMode::Idle;
    Color tint = Color::White();
    Vector2 offset;
    Rect area;
    Quaternion turn = Quaternion::Identity();
    std::vector<int> steps;
    TestReward reward;
    std::vector<TestReward> rewards;
    Ref<GameObject> panel;
    Ref<GameObject> self;
    Ref<TestButton> btn_Yes;
    Ref<TestButton> btn_No;
    Ref<TestButton> btn_Skip;
    std::vector<Ref<TestButton>> buttons;
    AssetRef<Sprite> icon;
    AssetRef<AnimatorController> controller;

    // What Awake saw: the template must be complete by then.
    bool awakeSawReferences = false;
    std::string awakeTitle;

    void Serialize(Fields& f) override {
        Behaviour::Serialize(f);
        f.Field("title", title);
        f.Field("type", type);
        f.Field("count", count);
        f.Field("big", big);
        f.Field("speed", speed);
        f.Field("flag", flag);
        f.Field("mode", mode);
        f.Field("tint", tint);
        f.Field("offset", offset);
        f.Field("area", area);
        f.Field("turn", turn);
        f.Field("steps", steps);
        f.Field("reward", reward);
        f.Field("rewards", rewards);
        f.Field("panel", panel);
        f.Field("self", self);
        f.Field("btn_Yes", btn_Yes);
        f.Field("btn_No", btn_No);
        f.Field("btn_Skip", btn_Skip);
        f.Field("buttons", buttons);
        f.Field("icon", icon);
        f.Field("controller", controller);
    }

protected:
    void Awake() override {
        awakeSawReferences = btn_Yes != nullptr && panel != nullptr;
        awakeTitle = title;
    }
};

inline void RegisterTestComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<TestButton>("TestButton");
    registry.Register<TestScreen>("TestScreen");
}

} // namespace eng::test
