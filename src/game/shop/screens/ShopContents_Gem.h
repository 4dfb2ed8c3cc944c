/*
 * Declares the gem tab's panel: references to the scene objects it draws, its click handlers and a
 * private timer. RedrawContents forwards to RedrawAdsGem, so a redraw asked for through the base
 * class and one asked for directly take the same path.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/shop/screens/ShopContents.h"

#include <vector>

// Forward declarations are enough, since this header names these types only through Ref, a pointer
// or a reference.
class ItemShopCurrency;
class Shop_GemStep;
struct Shop_InfoData;

namespace eng {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
} // namespace eng

// The gem tab: the free-gem ladder (a free claim, then two ads, then a cool-down) and the six gem packs.
class ShopContents_Gem : public ShopContents {
public:
    static constexpr int kGemPackCount = 6;
    static constexpr int kMaxIconFlight = 5;
    static constexpr float kRedrawPeriod = 1.f;

    // Has to be spelled out, because declaring the copy constructor below suppresses the implicit
    // default constructor.
    ShopContents_Gem() = default;
    ShopContents_Gem(const ShopContents_Gem& other);

    eng::Ref<eng::ScrollRect> scrollRect;
    eng::Ref<eng::Image> img_CharGem;
    eng::Ref<eng::Button> btn_AdsGem;
    eng::Ref<eng::Button> btn_FreeGem;
    eng::Ref<eng::GameObject> obj_CoolTime;
    eng::Ref<eng::Text> text_CoolTime;
    std::vector<eng::Ref<Shop_GemStep>> list_GemStep;
    std::vector<eng::Ref<eng::GameObject>> list_GemDecos;
    std::vector<eng::Ref<ItemShopCurrency>> list_ShopCurrency;

    void InitContents() override;
    void RedrawContents() override { RedrawAdsGem(); }
    void SetFocus(int focus) override;

    void RedrawAdsGem();
    void SetRewardGem();
    void CB_InappGem(const Shop_InfoData& row);
    void OnClick_AdsGem();
    void OnClick_FreeGem();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Shop_GemStep* Step(int i) const;
    float timer = 0.f;
};
