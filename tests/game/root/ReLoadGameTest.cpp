#include "UtilityTestSupport.h"
#include "engine/base/Log.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/IconTextEffect.h"

#include <filesystem>
#include <fstream>

namespace {

using PU = ProjectUtility;

class ReLoadGameTest : public utiltest::UtilityFixture {
protected:
    std::filesystem::path Master() const { return folder.Path() / "Master.dat"; }
    std::filesystem::path Companion(const char* suffix) const {
        return folder.Path() / (std::string("Master.dat.") + suffix);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60);
        }
    }
    static void Garble(const std::filesystem::path& path) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << "not a save";
    }
};

// The player confirmed a downloaded cloud copy: after the reload's second the game runs on that copy.
TEST_F(ReLoadGameTest, ALoadThatSucceedsReplacesTheData) {
    Data().Cash.SetValue(1234);
    Data().Save(true);
    ASSERT_TRUE(Data().WaitForSave());
    std::filesystem::copy_file(Master(), Companion("backup"));
    Data().Cash.SetValue(777);
    eng::Ref<IconTextEffect> played;
    root->EffectSystem().MultiPlay<IconTextEffect>({}, 1.f, [&](IconTextEffect* e) { played = e; });
    Frames(2);
    ASSERT_EQ(root->EffectSystem().InUse().size(), 1u);

    PU::ReLoadGame(false);
    // The old screens and effects are gone at once; the data waits for the reload step.
    EXPECT_TRUE(root->EffectSystem().InUse().empty());
    Frames(30);
    EXPECT_EQ(played.Get(), nullptr);
    EXPECT_EQ(Data().Cash.Value(), 777);
    Frames(60);
    EXPECT_EQ(Data().Cash.Value(), 1234);
    EXPECT_EQ(Data().GetDataState(), UserDataSystem::DataState::Loaded);
    EXPECT_FALSE(std::filesystem::exists(Companion("backup")));
    EXPECT_EQ(root->CurGameType, GameType::Main);
}

// No file can be read at the reload step: the player keeps what they had, and it still saves.
TEST_F(ReLoadGameTest, ALoadThatFailsKeepsTheOldData) {
    Data().Cash.SetValue(777);
    eng::ScopedLogCapture log;
    PU::ReLoadGame(false);
    // The reload saved the current state first; both copies break before the reload step reads them.
    ASSERT_TRUE(Data().WaitForSave());
    ASSERT_TRUE(std::filesystem::exists(Master()));
    Garble(Master());
    if (std::filesystem::exists(Companion("prev"))) {
        Garble(Companion("prev"));
    }
    Frames(90);
    EXPECT_EQ(Data().Cash.Value(), 777);
    EXPECT_EQ(log.Count("UserData Load Fail - restore previous UserData"), 1);
    EXPECT_EQ(root->CurGameType, GameType::Main);

    Data().Cash.SetValue(778);
    Data().Save(true);
    ASSERT_TRUE(Data().WaitForSave());
    UserDataSystem reread;
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.LastLoadSource(), SaveStore::Source::Master);
    EXPECT_EQ(reread.Cash.Value(), 778);
}

} // namespace
