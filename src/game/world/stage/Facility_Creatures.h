#pragma once

#include "engine/core/Ref.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/world/stage/Facility_Base.h"

#include <functional>
#include <string>

class MergeManager;
class SpeechBubbleUI_Merge;

namespace eng {
class Animator;
class Transform;
} // namespace eng

// The Creature Den, home of the merge board. Entering merge mode turns the world camera onto the board (wider
// once the 5x tiles are unlocked), swaps the main HUD for the merge HUD and hides the work gauges; leaving
// undoes that and may start the next tutorials or offer the ad-free package once. While the board is up, a
// bubble over the den shows the tutorial line that fits the board.
class Facility_Creatures : public Facility_Base, public ILocalizeRefresh {
public:
    static constexpr const char* MergeTutorialLocalKey_3_1 = "str_tutorial_3_1";
    static constexpr const char* MergeTutorialLocalKey_3_2 = "str_tutorial_3_2";
    static constexpr const char* MergeTutorialLocalKey_3_3 = "str_tutorial_3_3";
    static constexpr const char* MergeTutorialLocalKey_3_4 = "str_tutorial_3_4";
    static constexpr const char* MergeTutorialLocalKey_3_5 = "str_tutorial_3_5";
    static constexpr const char* MergeTutorialLocalKey_5_1 = "str_tutorial_5_1";
    static constexpr const char* MergeTutorialLocalKey_5_2 = "str_tutorial_5_2";
    static constexpr const char* MergeTutorialLocalKey_5_3 = "str_tutorial_5_3";
    // The ad-free package offered once, on a return from the board.
    static constexpr int kAdFreePackage = 124;

    Facility_Creatures() = default;
    Facility_Creatures(const Facility_Creatures& other)
        : Facility_Base(other), tr_SpeechBubble(other.tr_SpeechBubble), mergeManager(other.mergeManager),
          anim_Character(other.anim_Character) {}

    // ---- template fields
    eng::Ref<eng::Transform> tr_SpeechBubble;
    eng::Ref<::MergeManager> mergeManager;
    eng::Ref<eng::Animator> anim_Character;

    ::MergeManager* MergeManager() const { return mergeManager.Get(); }
    eng::Animator* Anim_Character() const { return anim_Character.Get(); }
    SpeechBubbleUI_Merge* SpeechBubbleUI() const { return speechBubbleUI.Get(); }
    // The tutorial line the bubble shows now; empty when it shows none.
    const std::string& LastMergeTutorialLocalKey() const { return lastMergeTutorialLocalKey; }

    void Init() override;
    void RedrawInfo() override;
    void OpenFacility() override;
    // Called by MergeSystem::SetMergeMode, after it set the mode's flag.
    void SetMergeMode(bool isMerge, bool isTrialBattle);
    void ApplyMergeCamera(std::function<void()> endCB);
    bool IsMergeTile5xVisible() const;
    void SubscribeMergeTile5xCamera();
    void ShowSpeechBubble(const std::string& localKey);
    void HideSpeechBubble();
    void ShowActiveSpeechCharacter();
    void HideActiveSpeechCharacter();
    // The tutorial line for the board's state; false (and no key) when none fits.
    bool TryGetMergeTutorialLocalKey(std::string& localKey) const;
    void RefreshText() override;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void LeaveMergeMode(bool isTrialBattle);
    void PlaceSpeechCharacterAtLoad();
    static void RefreshMergeGuides();

    eng::Ref<SpeechBubbleUI_Merge> speechBubbleUI;
    std::string lastMergeTutorialLocalKey;
};
