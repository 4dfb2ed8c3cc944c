#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
} // namespace eng

class ButtonAdsTicket;
class Item_SniperRewardBox;
class SniperWeaponImage;
struct Sniper_RewardData;

// The boxes after a won bonus stage: a row of closed boxes dealt at random from the reward table, a key per
// box to open, parts flying to the next EPIC rifle's picture, and one key refill a visit (an ad or gems).
class PageSniperReward : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSniperReward"};
    static constexpr int kFallbackRewardIdx = 3;

    eng::Ref<eng::Text> text_WeaponName;
    eng::Ref<eng::Transform> parent_Weapon;
    std::vector<eng::Ref<Item_SniperRewardBox>> list_RewardBoxes;
    std::vector<eng::Ref<eng::Image>> list_Keys;
    eng::Ref<eng::GameObject> obj_KeyArea;
    eng::Ref<eng::Button> btn_Confirm;
    eng::Ref<eng::Button> btn_AdsKey;
    eng::Ref<eng::Button> btn_GemKey;
    eng::Ref<eng::Text> text_GemPrice;

    int stage = 1;
    int weaponIdx = 0;
    int keyCount = 0;
    bool isCharged = false;
    int playingCount = 0;

    void SetInfo(int stage);
    void OnOpenBox(Item_SniperRewardBox& box);
    void OnClick_AdsKey();
    void OnClick_GemKey();
    void OnClick_Confirm();
    void RedrawBottom();
    bool IsAdPending() const { return adPending; }
    SniperWeaponImage* WeaponImage() const { return weaponImage.Get(); }
    // The rows dealt to the boxes: part rows become row 3 when no EPIC rifle takes parts; shuffled.
    static std::vector<const Sniper_RewardData*> DealRows(std::vector<const Sniper_RewardData*> rows,
                                                          const Sniper_RewardData* fallback, bool partsWanted);

    void OnCreate() override;
    void OnHideBefore() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void RedrawKeys();
    void RedrawWeapon();
    void Charge();
    void EndAnimation();

    eng::Ref<ButtonAdsTicket> buttonAdsTicket;
    eng::Ref<SniperWeaponImage> weaponImage;
    eng::CompositeDisposable compositeDisposable;
    // An ad refill is on its way: further refill presses wait for its answer.
    bool adPending = false;
};
