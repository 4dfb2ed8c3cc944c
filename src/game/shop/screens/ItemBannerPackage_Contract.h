/*
 * Declares a purchase banner tied to one fixed package, which the opener fills through SetInfo.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>

namespace eng {
class Button;
class Text;
} // namespace eng

// The merge reward popup's offer of the merge-mission double package, hidden while its effect is on.
class ItemBannerPackage_Contract : public eng::Behaviour {
public:
    // Hud_ItemPacakge.cpp pairs the same index with the IsPackageMergeMission2x flag that SetInfo
    // tests, so the two have to change together.
    static constexpr int kPackage = 102;
    static constexpr int kGemIcons = 5;
    static constexpr float kFlightScale = 0.8f;

    ItemBannerPackage_Contract() = default;
    // Leaves _purchaseCB empty, so a copied banner reports to nobody until its own SetInfo.
    ItemBannerPackage_Contract(const ItemBannerPackage_Contract& other)
        : eng::Behaviour(other), btn_Buy(other.btn_Buy), text_Price(other.text_Price),
          text_GemValue(other.text_GemValue) {}

    eng::Ref<eng::Button> btn_Buy;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_GemValue;

    void SetInfo(std::function<void()> purchaseCB);
    void OnClick_Buy();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    std::function<void()> _purchaseCB;
};
