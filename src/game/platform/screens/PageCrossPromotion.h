#pragma once

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <map>
#include <vector>

namespace eng {
class Sprite;
class SpriteAtlas;
class Toggle;
} // namespace eng
class CrossPromotionComponent;

// The maker's other games in three tabs; opening one's link and coming back with it installed (or for a
// pre-registration) gives the reward once per game.
class PageCrossPromotion : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageCrossPromotion"};

    enum class CPTab : int { Tycoon = 0, Casual = 1, Quillon = 2, Max = 3 };
    enum class APP_IDX : int {
        HarborBaron = 1001,
        NoodleEmpire = 1002,
        MineMogul = 1003,
        TowerTycoon = 1004,
        Pellorin = 1010,
        BubbleParade = 2001,
        TileGarden = 2002,
        PocketChef = 2003,
        QuillonTales = 3001,
        QuillonRun = 3002,
    };

    eng::Ref<eng::GameObject> instItme;
    // The icons and banners of the games (the template names it).
    eng::AssetRef<eng::SpriteAtlas> spriteAtlas;
    CPTab CurTab = CPTab::Tycoon;
    eng::Ref<eng::GameObject> originTabItem;
    eng::Ref<eng::GameObject> originScrollView;
    bool bCreateSlot = false;
    std::vector<eng::Ref<CrossPromotionComponent>> listItem;
    std::vector<eng::Ref<eng::Toggle>> list_toggle;
    std::map<CPTab, eng::Ref<eng::GameObject>> list_tap_object;
    APP_IDX appMyIdx = APP_IDX::Pellorin;

    // Builds the lists on the first call, then selects CurTab two frame ends later.
    void Set(APP_IDX ownAppIdx, std::function<void()> onReward, eng::Sprite* rewardIcon);
    void ChangeTab(CPTab tab, bool on);
    void Serialize(eng::Fields& f) override;

    static const char* TabName(CPTab tab);

private:
    void Build(std::function<void()> onReward);
    void SelectTab();

    std::function<void()> onReward_;
};
