#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/merge/board/MergeItem.h"

#include <cstdint>

class ButtonAdsTicket;
class ItemBannerPackage_Gem;
struct Spawner_InfoData;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// Refills an empty spawner with meat, an ad or gems. The first charge of a game is meat only. Nothing is paid
// unless the spawner's tile is there to take the spawns.
class PopupMergeSpawnerCharge : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeSpawnerCharge"};

    PopupMergeSpawnerCharge() = default;
    PopupMergeSpawnerCharge(const PopupMergeSpawnerCharge& other);

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Count;
    eng::Ref<eng::Button> btn_MoveToChapel;
    eng::Ref<eng::Button> btn_Charge_Meat;
    eng::Ref<eng::Text> text_Charge_Meat_Value;
    eng::Ref<eng::Text> text_Charge_Meat_Price;
    eng::Ref<eng::GameObject> obj_Charge_Ads;
    eng::Ref<eng::Button> btn_Charge_Ads;
    eng::Ref<eng::Text> text_Charge_Ads_Value;
    eng::Ref<eng::GameObject> obj_Charge_Gem;
    eng::Ref<eng::Button> btn_Charge_Gem;
    eng::Ref<eng::Text> text_Charge_Gem_Value;
    eng::Ref<eng::Text> text_Charge_Gem_Price;
    eng::Ref<eng::GameObject> obj_Guide;
    eng::Ref<ItemBannerPackage_Gem> itemBannerPackage_Gem;

    void SetInfo(MergeItem* mergeItem);
    MergeItem* Item() const { return _mergeItem.Get(); }
    int64_t GemPrice() const;

    void OnClick_Meat();
    void OnClick_Ads();
    void OnClick_Gem();
    void OnClick_MoveToChapel();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void RedrawGem();
    void RedrawAds();
    // The spawner's tile record, or null when the view no longer stands on one.
    MergeTileData* TileOf(const MergeItem* item) const;
    void FinishCharge(MergeItem* item, int reward, const char* logType);

    eng::Ref<ButtonAdsTicket> buttonAdsTicket;
    int spawnerIdx_ = 0;
    eng::Ref<MergeItem> _mergeItem;
    eng::CompositeDisposable _disposables;
};
