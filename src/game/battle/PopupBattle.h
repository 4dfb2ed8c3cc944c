#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>

class BattleManager;

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// The screen over the battle area: round, both sides' power and hit-point totals, the start and close
// buttons. The manager list, speed, skip, skill strips and the signature cut-in come with the battle screens.
class PopupBattle : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupBattle"};

    eng::Ref<eng::Button> btn_Close;
    eng::Ref<eng::Button> btn_StartBattle;
    eng::Ref<eng::Text> text_Round;
    eng::Ref<eng::Text> text_TotalPower;
    eng::Ref<eng::Text> text_PlayerHP;
    eng::Ref<eng::Text> text_EnemyPower;
    eng::Ref<eng::Text> text_EnemyHP;
    eng::Ref<eng::Slider> slider_PlayerHP;
    eng::Ref<eng::Slider> slider_EnemyHP;
    eng::Ref<eng::Image> img_PopupBg;
    eng::Ref<eng::GameObject> obj_ManagerListContent;
    eng::Ref<eng::GameObject> obj_Packages;

    void OnCreate() override;
    void OnShowBefore() override;
    void Hide() override;
    void InitPopup();
    void RedrawPowerInfo(bool isInit);
    void RedrawBattleTurn();
    void RedrawManagerList() {}
    void InitSkills() {}
    void SetActiveSkills(bool /*isPlayer*/, int /*skillIdx*/, int /*skillLevel*/, bool /*isActive*/) {}
    void HideSignatureCutIn() {}
    // Opens the manager page and runs onLoad once it is up.
    void OpenManagerPage(std::function<void()> onLoad);

    void OnClickStart();
    void OnClickClose();

    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    eng::Ref<BattleManager> battleManager;
};
