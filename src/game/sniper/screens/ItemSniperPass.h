#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/sniper/rules/SniperPassSystem.h"

#include <functional>
#include <vector>

namespace eng {
class Button;
class GameObject;
class Slider;
class Text;
} // namespace eng

class ItemArticle;

// One step of the pass: its stage, the gauge towards it, and a reward cell per track with its lock, claimed
// mark and red dot. A press claims, asks for the track's purchase, or shows the cell's tooltip.
class ItemSniperPass : public eng::Behaviour {
public:
    using Track = SniperPassSystem::E_PASS_TRACK;
    using RewardCallback = std::function<void(int, Track)>;
    using PurchaseCallback = std::function<void(Track)>;

    ItemSniperPass() = default;
    // The callbacks belong to the drawn row, not to copies.
    ItemSniperPass(const ItemSniperPass& other)
        : eng::Behaviour(other), text_Stage(other.text_Stage), slider_Gauge(other.slider_Gauge),
          article_Free(other.article_Free), article_Premium(other.article_Premium), list_Vip(other.list_Vip),
          list_Lock(other.list_Lock), list_Check(other.list_Check), btn_Reward_Normal(other.btn_Reward_Normal),
          btn_Reward_Premium(other.btn_Reward_Premium), btn_Reward_VIP_1(other.btn_Reward_VIP_1),
          btn_Reward_VIP_2(other.btn_Reward_VIP_2) {}

    eng::Ref<eng::Text> text_Stage;
    eng::Ref<eng::Slider> slider_Gauge;
    eng::Ref<ItemArticle> article_Free;
    eng::Ref<ItemArticle> article_Premium;
    std::vector<eng::Ref<ItemArticle>> list_Vip;
    // By track: FREE, PREMIUM, VIP.
    std::vector<eng::Ref<eng::GameObject>> list_Lock;
    std::vector<eng::Ref<eng::GameObject>> list_Check;
    eng::Ref<eng::Button> btn_Reward_Normal;
    eng::Ref<eng::Button> btn_Reward_Premium;
    eng::Ref<eng::Button> btn_Reward_VIP_1;
    eng::Ref<eng::Button> btn_Reward_VIP_2;

    void SetInfo(int idx, RewardCallback rewardCB, PurchaseCallback purchaseCB);
    void Redraw();
    int Idx() const { return idx; }
    void OnClick_Reward(Track track, size_t cell);
    // What a claim shows: a rifle's presentation page, the other rewards rising from their cells.
    void ShowRewardEffect(Track track);

    void Awake() override;
    void Serialize(eng::Fields& f) override;

private:
    ItemArticle* CellOf(Track track, size_t cell) const;

    int idx = 0;
    RewardCallback rewardCB;
    PurchaseCallback purchaseCB;
};
