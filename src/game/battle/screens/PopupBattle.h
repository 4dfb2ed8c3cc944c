#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/SequenceHandle.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <string_view>
#include <vector>

class BattleManager;
class Hud_ItemPacakge;
class Icon_Skill;
class Item_Manager_Battle;
class Item_SignatureCutIn;

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// The screen over the battle area: round, both sides' power and hit-point totals and whole-battle skills, the
// manager list, the start, close, speed and skip buttons, and the signature cut-in.
class PopupBattle : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupBattle"};
    // How fast the bars follow a change of hit points, in whole bars per second: the bar, then its trail.
    static constexpr float kHpBarSpeed = 0.5f;
    static constexpr float kHpHitSpeed = 0.15f;

    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Button> btn_StartBattle;
    eng::Ref<eng::Button> btn_Manager;
    eng::Ref<eng::Button> btn_BattleSpeed;
    eng::Ref<eng::Button> btn_BattleSkip;
    eng::Ref<eng::Button> btn_Tooltip_BattleSpeed;
    eng::Ref<eng::Button> btn_Tooltip_BattleSkip;
    eng::Ref<eng::GameObject> obj_BattleSpeedEff;
    eng::Ref<eng::Text> text_BattleSpeed;
    eng::Ref<eng::GameObject> obj_Tooltip_BattleSpeed;
    eng::Ref<eng::GameObject> obj_Tooltip_BattleSkip;
    eng::Ref<eng::Text> text_Round;
    eng::Ref<eng::Text> text_TotalPower;
    eng::Ref<eng::Text> text_PlayerHP;
    eng::Ref<eng::Text> text_EnemyPower;
    eng::Ref<eng::Text> text_EnemyHP;
    eng::Ref<eng::Slider> slider_PlayerHP;
    eng::Ref<eng::Slider> slider_EnemyHP;
    // Pale fills behind the bars that follow them slowly, so a blow shows what it took.
    eng::Ref<eng::Image> img_PlayerHP_Hit;
    eng::Ref<eng::Image> img_EnemyHP_Hit;
    eng::Ref<eng::Image> img_PopupBg;
    eng::Ref<eng::GameObject> obj_ManagerListContent;
    eng::Ref<eng::GameObject> obj_Packages;
    std::vector<eng::Ref<Item_Manager_Battle>> list_ManagerList;
    eng::Ref<Item_SignatureCutIn> item_SignatureCutIn;
    std::vector<eng::Ref<Icon_Skill>> list_PlayerSkills;
    std::vector<eng::Ref<Icon_Skill>> list_EnemySkills;

    void OnCreate() override;
    void OnShowBefore() override;
    void Hide() override;
    void InitPopup();
    void RedrawPowerInfo(bool isInit);
    void RedrawBattleTurn();
    void RedrawManagerList();
    // The owned managers as the list shows them: battle attack, then grade, both high first; ties keep the
    // owned order.
    static std::vector<int> SortedManagers(std::vector<int> owned);
    // Hides every icon of both skill strips.
    void InitSkills();
    // Shows (or clears) one skill of a side's strip; a strip grows by cloning its first icon.
    void SetActiveSkills(bool isPlayer, int skillIdx, int skillLevel, bool isActive);
    // Plays the banner before a signature skill; the sequence completes when it has gone (empty without one).
    eng::SequenceHandle ShowSignatureCutIn(int charIdx, int skillIdx, bool isEnemy);
    void HideSignatureCutIn();
    // Opens the manager page and runs onLoad once it is up.
    void OpenManagerPage(std::function<void()> onLoad);

    void OnClickStart();
    void OnClickClose();
    void OnClickBattleSpeed();
    void OnClickBattleSkip();
    void OnClickTooltipSpeed();
    void OnClickTooltipSkip();
    void RedrawBattleSpeed();
    // The time scale a running battle plays at: 1.5 at speed 2, else 1.
    static float BattleTimeScale();
    static bool IsBattleSubscribeActive();
    // Opens the battle subscription's offer; onOpened hears whether it opened (also when its screen cannot
    // load), onClose runs when it closes.
    static void OpenSubscribeOffer(std::function<void(bool)> onOpened, std::function<void()> onClose);
    // Redraws every package button of the holder (after a purchase).
    void RefreshPackages();
    // The two offers, each shown once per save; true when it opened a popup.
    static bool CheckOpenPackage_Battle();
    static bool CheckOpenPackage_EpicManager();
    // The battle subscription's offer, and the epic manager's only when the first opened nothing; queued until
    // no popup is open, so it never covers the deck while the player chooses.
    void CheckOpenPackage();
    static constexpr const char* kPackageOfferAction = "PopupBattle_PackageOffer";

    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    // The template's animator hides the bottom strip (deck, start and close) while a battle runs.
    static constexpr std::string_view kHideBottomState = "HideBottom";
    static constexpr std::string_view kShowBottomState = "Idle";

    void CollectPackageItems();
    void PlayPopupState(std::string_view state);
    // A subscription offer over the battle stops its time until the offer answers or closes.
    void FreezeForOffer();
    void Unfreeze();

    eng::Ref<BattleManager> battleManager;
    std::vector<eng::Ref<Hud_ItemPacakge>> packageItems;
    bool frozenForOffer_ = false;
};
