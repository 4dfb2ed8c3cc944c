#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <string>
#include <vector>

class InGameBattleChar;
class Item_Enemy_Result;
class ItemArticle;
class ItemBannerPackage;

namespace eng {
class GameObject;
class Text;
} // namespace eng

// The end of a stage battle: on a win the beaten enemies, the rewards already granted and an ad that grants
// them once more; on a defeat what the enemies had left and the ways to grow stronger or try again.
class PopupBattleResult : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupBattleResult"};
    // Death marks appear one after another, in real time so a paused game still shows them.
    static constexpr float kDieEffDelay = 0.25f;
    static constexpr float kDieEffStep = 0.1f;

    eng::Ref<eng::GameObject> obj_Win;
    eng::Ref<eng::Text> text_Win_Stage;
    eng::Ref<eng::Text> text_Win_Ads_Multiple;
    std::vector<eng::Ref<Item_Enemy_Result>> list_EnemyWin_Results;
    std::vector<eng::Ref<ItemArticle>> list_Win_Rewards;
    eng::Ref<eng::GameObject> obj_Lose;
    eng::Ref<eng::Text> text_Lose_Stage;
    std::vector<eng::Ref<Item_Enemy_Result>> list_EnemyLose_Results;
    eng::Ref<eng::Button> btn_Win_Close;
    eng::Ref<eng::Button> btn_Win_Ads;
    eng::Ref<eng::Button> btn_Lose_Close;
    eng::Ref<eng::Button> btn_Lose_Manager;
    eng::Ref<eng::Button> btn_Lose_Merge;
    eng::Ref<eng::Button> btn_Lose_BattleEntry;
    eng::Ref<ItemBannerPackage> itemBannerPack;
    eng::Ref<ItemBannerPackage> itemBannerPack_Epic;

    int stage = 0;
    bool isAds = false;

    void OnCreate() override;
    void OnShowBefore() override;

    void SetInfo(int stageIdx, bool isWin, const std::vector<InGameBattleChar*>& enemies);
    void OnClick_Close();
    void OnClick_Ads();
    void OnClick_Lose_ShortCut(const std::string& key);

    // The package banners: none after a win; after a defeat the epic manager's package while it can be
    // bought, else the battle manager's while it is offered. The shop calls it again after a purchase.
    void CheckBannerPackage();

    // Grants a stage's reward list once more, as the ad bonus does; the popup need not exist.
    static void GrantAdBonus(int stageIdx);

    void Serialize(eng::Fields& f) override;

private:
    void DrawWin();
    void DrawLose();
    void DrawEnemies(std::vector<eng::Ref<Item_Enemy_Result>>& cells, bool isWin);
    void ShowAdBonusDrawn();
    eng::Routine DieEffStagger(std::vector<eng::Ref<Item_Enemy_Result>> cells, std::vector<bool> dead);

    std::vector<eng::Ref<InGameBattleChar>> list_Enemys;
    bool isWinResult = false;
};
