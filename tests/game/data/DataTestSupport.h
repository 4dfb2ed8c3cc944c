#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace datatest {

inline std::optional<std::string> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A private data folder, an engine with a hand-moved real-time clock, and a live game root whose player data
// has been loaded (a fresh game unless the test wrote files first and calls LoadData itself).
class RootFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine.SetRealtimeClock(&clock);
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        ASSERT_EQ(GameRoot::Instance(), root);
    }
    // Public, so the cases of a table can reach the fixture through a reference.
    UserDataSystem& Data() { return root->UserData(); }
    std::filesystem::path Master() const { return folder.Path() / "Master.dat"; }
    std::filesystem::path Companion(const std::string& suffix) const {
        return folder.Path() / ("Master.dat." + suffix);
    }

    eng::ScopedDataFolder folder;
    eng::ManualClock clock;
    eng::Engine engine;
    GameRoot* root = nullptr;
};

} // namespace datatest
