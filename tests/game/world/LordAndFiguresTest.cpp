/*
 * Covers the lines the lord speaks in the loaded scene, a follower's countdown and the manager
 * figure with its exchangeable model. The lord's tests set saved state, load the scene and read
 * his bubble with LordSays(), comparing it by key through Text(); which line appears depends on
 * Cohesion, the believers' count, the altar hint last shown and merge mode. The manager tests load
 * no scene: they instantiate the figure alone and run frames, because a model arrives some frames
 * after it is asked for.
 */
#include "SceneTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetService.h"
#include "engine/core/GameObject.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/stage/CooltimeUI.h"
#include "game/world/stage/InGameManager.h"

#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;

// Looked up at the time of the call, so the same key gives another text once Language has changed.
std::string Text(const char* key) {
    return ProjectUtility::GetLocal(key);
}

class LordTest : public worldtest::SceneFixture {
protected:
    // Past the first-play tutorial, the Gate open with room for believers.
    void SetUp() override {
        SceneFixture::SetUp();
        root->TutorialSystem().TutoClear(1);
        Open(kGate, 1, 1, 0);
    }
    // The Altar open and its panel showing the initiation: the second altar hint applies. Past chapter 1 the
    // lines do not follow the Cohesion.
    bool AltarScene() {
        Stage().Missiondata.Chapter.SetValue(3);
        Open(kAltar, 1, 1, 0);
        // Failure is reported by the result because gtest's ASSERT macros cannot be used in a
        // function that returns a value; callers wrap the call in ASSERT_TRUE.
        if (!LoadScene()) {
            return false;
        }
        return Until([this] { return Facility(kAltar).FacilityUI() != nullptr; }, 5);
    }
};

TEST_F(LordTest, InChapterOneHeGuidesToTheGateAt100CohesionAndToTheChapelBelowIt) {
    Open(kChapel, 1, 1, 0);
    Give(CID::Cohesion, 100);
    ASSERT_TRUE(LoadScene());
    EXPECT_EQ(LordSays(), Text("str_tutorial_1_2"));
    // The line changes with the Cohesion alone, without a refresh call: 100 points to the Gate, 99
    // to the Chapel.
    Give(CID::Cohesion, 99);
    EXPECT_EQ(LordSays(), Text("str_tutorial_1_10"));
    // At the believers' cap the Gate can take no one: the Chapel's line again.
    Give(CID::Cohesion, 100);
    EXPECT_EQ(LordSays(), Text("str_tutorial_1_2"));
    Stage().Believercount.SetValue(Characters().BelieverMaxCount.Value());
    Lord()->RefreshAllSpeech();
    EXPECT_EQ(LordSays(), Text("str_tutorial_1_10"));
}

TEST_F(LordTest, AnAltarHintShowsOnceUntilHisLinesAreReEvaluated) {
    ASSERT_TRUE(AltarScene());
    Lord()->RefreshAltarTutorialSpeech();
    EXPECT_EQ(LordSays(), Text("str_tutorial_6_2"));
    EXPECT_EQ(Lord()->LastAltarTutorialSpeechKey(), "str_tutorial_6_2");
    // Hiding the bubble does not forget which hint was shown, so the next altar refresh stays
    // silent; RefreshAllSpeech() makes the hint eligible again.
    Lord()->HideSpeechBubble();
    Lord()->RefreshAltarTutorialSpeech();
    EXPECT_EQ(LordSays(), "") << "the same hint is not shown again";
    Lord()->RefreshAllSpeech();
    EXPECT_EQ(LordSays(), Text("str_tutorial_6_2"));
    // Once the Altar's initiation was used the hint is done for good.
    Data().SetRecordValue(ConfigEnums::RecordKeys::Tutorial_Altar_6_2_Done, 1);
    Lord()->RefreshAltarTutorialSpeech();
    EXPECT_EQ(LordSays(), "");
}

TEST_F(LordTest, MergeModeClearsAnAltarHintButNotAnotherLine) {
    ASSERT_TRUE(AltarScene());
    Lord()->RefreshAllSpeech();
    ASSERT_EQ(LordSays(), Text("str_tutorial_6_2"));
    root->MergeSystem().IsMergeMode.SetValue(true);
    Lord()->RefreshAltarTutorialSpeech();
    EXPECT_EQ(LordSays(), "");
    EXPECT_EQ(Lord()->LastAltarTutorialSpeechKey(), "");
    // No altar hint is remembered now, so the refresh leaves this line alone although merge mode
    // is still on.
    Lord()->ShowSpeechBubble("str_tutorial_1_10");
    Lord()->RefreshAltarTutorialSpeech();
    EXPECT_EQ(LordSays(), Text("str_tutorial_1_10"));
}

TEST_F(LordTest, ALanguageChangeShowsAnAltarHintAgainButLeavesAnotherLine) {
    ASSERT_TRUE(AltarScene());
    Lord()->RefreshAllSpeech();
    const std::string english = LordSays();
    ASSERT_EQ(english, Text("str_tutorial_6_2"));
    Data().Language = static_cast<int>(ConfigEnums::Language::ko);
    root->UISystem().RefreshLocalizeText();
    EXPECT_EQ(LordSays(), Text("str_tutorial_6_2"));
    EXPECT_NE(LordSays(), english);

    Data().Language = static_cast<int>(ConfigEnums::Language::en);
    Lord()->ShowSpeechBubble("str_tutorial_1_10");
    Lord()->ClearAltarTutorialSpeechOnly();
    const std::string guide = LordSays();
    Data().Language = static_cast<int>(ConfigEnums::Language::ko);
    root->UISystem().RefreshLocalizeText();
    // Compared with the text read before the change, not with Text(), which would now look up the
    // Korean one: the bubble keeps its old wording.
    EXPECT_EQ(LordSays(), guide);
}

TEST_F(LordTest, AFollowersCountdownRunsOnFrameTimeWhateverTheSpeedBuff) {
    ASSERT_TRUE(LoadScene());
    // If the buff applied, the 3 s would be over after 1.5 s. The countdown must be unfinished at
    // 2.9 s and finished at 3.1 s, and its callback must not run again in the second after that.
    root->AdsSystem().BuffGameSpeed = 2.f;
    InGameFollower& follower = *Camp().GetActiveFollowers().front();
    int done = 0;
    follower.StartInitiation(3.f, false, [&done] { ++done; });
    ASSERT_NE(follower.ui_Cooltime(), nullptr);
    EXPECT_TRUE(follower.ui_Cooltime()->gameObject()->activeSelf());
    Seconds(2.9);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(follower.isInitiation);
    Seconds(0.2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(follower.isInitiation);
    Seconds(1);
    EXPECT_EQ(done, 1);
}

class ManagerFigureTest : public worldtest::StageFixture {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests can use figure without a
    // null check.
    void SetUp() override {
        StageFixture::SetUp();
        eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate("InGameManager");
        ASSERT_NE(object, nullptr);
        figure = object->GetComponent<InGameManager>();
        ASSERT_NE(figure, nullptr);
    }
    int Models() const { return figure->charRoot->gameObject()->ChildCount(); }

    InGameManager* figure = nullptr;
};

TEST_F(ManagerFigureTest, OneModelIsLoadedPerWantedManagerOneAtATime) {
    figure->LoadCharacter(1);
    figure->LoadCharacter(1);
    Frames(3);
    EXPECT_EQ(Models(), 1);
    EXPECT_EQ(figure->ModelIdx(), 1);
    EXPECT_EQ(figure->obj_Character->Name(), "Manager_1");
    EXPECT_EQ(figure->charAnim.Get(), figure->obj_Character->GetComponent<eng::Animator>());

    // Two changes while the first load is on its way: the model that comes first is dropped and the one wanted
    // last is loaded after it.
    figure->LoadCharacter(2);
    // isCharacterLoaded is true while a load is under way and false again once the wanted model
    // stands.
    EXPECT_TRUE(figure->isCharacterLoaded);
    figure->LoadCharacter(3);
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        EXPECT_LE(Models(), 1);
    }
    EXPECT_FALSE(figure->isCharacterLoaded);
    EXPECT_EQ(figure->ModelIdx(), 3);
    EXPECT_EQ(figure->obj_Character->Name(), "Manager_3");
    EXPECT_EQ(Models(), 1);
}

TEST_F(ManagerFigureTest, TheEquipEffectShowsUpOrDown) {
    figure->ShowEquipEff(true, true);
    EXPECT_TRUE(figure->obj_EquipEff->activeSelf());
    EXPECT_TRUE(figure->obj_EquipEff_UP->activeSelf());
    EXPECT_FALSE(figure->obj_EquipEff_DOWN->activeSelf());
    figure->ShowEquipEff(true, false);
    EXPECT_FALSE(figure->obj_EquipEff_UP->activeSelf());
    EXPECT_TRUE(figure->obj_EquipEff_DOWN->activeSelf());
    // With the first argument false the whole effect goes off, whatever the direction says.
    figure->ShowEquipEff(false, true);
    EXPECT_FALSE(figure->obj_EquipEff->activeSelf());
}

} // namespace
