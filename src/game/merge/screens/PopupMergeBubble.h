#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/screens/MergeBubbleRoads.h"

class ButtonAdsTicket;

namespace eng {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng

// Frees a bubble for gems, an ad or a needle. While it is open the bubble's clock stands still; a bubble with
// little time left bursts when the popup closes without freeing it. Each opening frees at most once, and only
// while the tile still holds that bubble.
class PopupMergeBubble : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeBubble"};

    PopupMergeBubble() = default;
    PopupMergeBubble(const PopupMergeBubble& other);

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::Text> text_GemPrice;
    eng::Ref<eng::Button> btn_NeedleItem;
    eng::Ref<eng::Slider> slider_Value;

    void SetInfo(MergeItem* item, int itemIdx, int tileIdx);
    MergeItem* Item() const { return _item.Get(); }
    int ItemIdx() const { return _itemIdx; }
    int TileIdx() const { return _tileIdx; }
    bool IsBubbleRemoveOnClose() const { return _isBubbleRemoveOnClose; }
    bool IsRewarded() const { return _isRewarded; }

    void OnClick_Gem();
    void OnClick_Ads();
    void OnClick_NeedleItem();

    void OnCreate() override;
    void OnHideBefore() override;
    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    MergeBubbleTarget Target() const;
    void RedrawAds();
    // The opening is answered: nothing more is freed or burst by it.
    void Rewarded();

    eng::Ref<ButtonAdsTicket> buttonAdsTicket;
    eng::Ref<MergeItem> _item;
    int _itemIdx = -1;
    int _tileIdx = -1;
    float _adsRedrawTimer = 0.f;
    bool _isBubbleRemoveOnClose = false;
    bool _isRewarded = false;
    bool adWaiting_ = false;
    int opening_ = 0;
};
