#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class ItemArticle;

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// The end of a sniper battle: on a win the kills, the hostage deduction and the rewards already paid, with
// an ad that pays them once more; on a loss a revival ad, guides into the weapon and upgrade tabs and the
// VIP pass offer.
class PopupSniperResult : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSniperResult"};
    static constexpr int kTutorialPlay = 12;
    static constexpr int kTutorialUpgrade = 13;
    static constexpr int kGoLobbyTarget = 26;
    static constexpr float kTutorialWaitMax = 5.f;

    PopupSniperResult();

    eng::Ref<eng::GameObject> obj_Win;
    eng::Ref<eng::Button> btn_Win_GoLobby;
    eng::Ref<eng::Button> btn_Win_AdsReward;
    eng::Ref<eng::Text> text_Win_EnemyCount;
    eng::Ref<eng::Text> text_Win_HostageCount;
    eng::Ref<eng::Text> text_Win_EnemyPoint;
    eng::Ref<eng::Text> text_Win_HostagePoint;
    std::vector<eng::Ref<ItemArticle>> list_Win_Rewards;
    eng::Ref<eng::GameObject> obj_Lose;
    eng::Ref<eng::Text> text_Lose_Desc;
    eng::Ref<eng::Button> btn_Lose_Guide_1;
    eng::Ref<eng::Button> btn_Lose_Guide_2;
    eng::Ref<eng::Button> btn_Lose_GoLobby;
    eng::Ref<eng::Button> btn_Lose_ReviveAds;
    eng::Ref<eng::Button> btn_Lose_PackagePass;

    bool IsWin() const { return isWin; }
    bool IsAds() const { return isAds; }

    void SetInfo(bool win, int stage, int enemyDead, int hostageDead);
    void Redraw();
    void OnClick_AdsReward();
    void OnClick_Revive();
    // guidePage: the lobby tab to open next (-1 none).
    void Leave(int guidePage);
    void OnClick_PackagePass();

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    void RedrawWin();
    void RedrawLose();
    void CheckAdFree();
    void Double();
    void CheckUpgradeTutorial();
    void EndTutorialWait();
    static void GoOn(bool win, int stage);
    // Whether the reward boxes' screen can open at all.
    static bool HasRewardPage();

    bool isWin = false;
    int clearedStage = 1;
    bool isAds = false;
    bool isAdFreeChecked = false;
    // A doubling ad is on its way: a second press must not show another.
    bool adPending = false;
    int enemyDeadCount = 0;
    int hostageDeadCount = 0;
    bool upgradeLockWait = false;
    float upgradeWaitTime = 0.f;
};
