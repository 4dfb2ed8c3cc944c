#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <vector>

class ItemArticle;
struct Shop_InfoData;

namespace eng {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace eng

// A package card (the template named by the package's row): name, store price, sale tag and the contents.
// It hides itself while the package is not to be shown and after its purchase.
class ItemShopPackage : public eng::Behaviour {
public:
    static constexpr float kFlightScale = 1.f;
    static constexpr float kFlightStagger = 0.4f;
    // The currency-double package cycles through the icons of the currencies it doubles.
    static constexpr int kIconCyclePackage = 101;
    static constexpr float kIconFade = 0.2f;
    static constexpr float kIconHold = 4.f;

    ItemShopPackage() = default;
    ItemShopPackage(const ItemShopPackage& other);

    int packageIdx = -1;
    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Image> img_RewardIcon_Ani;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_BeforePrice;
    eng::Ref<eng::GameObject> obj_SaleTag;
    eng::Ref<eng::Text> text_SaleValue;
    std::vector<eng::Ref<ItemArticle>> list_Rewards;
    // What the package does, shown in the rewards' place when it grants a state (no ads, say) and no goods.
    eng::Ref<eng::Text> text_Desc;

    void SetPacakge(InAppPurchaseLocation location, std::function<void()> purchaseCB);
    int GetPackageIdx() const { return packageIdx; }
    bool IsBuy() const;
    void RefreshText();
    void OnClick_Purchase();

    void Serialize(eng::Fields& f) override;

    // The icons the cycle shows: one per open currency facility of the current mode, in record order.
    static std::vector<eng::Sprite*> CycleIcons();
    bool IsIconCycling() const { return static_cast<bool>(_iconChangeCo); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartIconChange();
    void StopIconChange();
    eng::Routine IconChange(std::vector<eng::Sprite*> icons);

    std::function<void()> _purchaseCB;
    eng::RoutineHandle _iconChangeCo;
    InAppPurchaseLocation _location = InAppPurchaseLocation::none;
};
