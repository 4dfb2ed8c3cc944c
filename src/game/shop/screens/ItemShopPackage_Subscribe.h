#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <vector>

class ItemArticle;
struct Shop_InfoData;

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// A timed subscription's card: its price, its window, the "plus" purchase that lengthens a running window, and
// the daily reward the subscription pays while it runs.
class ItemShopPackage_Subscribe : public eng::Behaviour {
public:
    static constexpr int kLegacyAdsTicket = 110;
    static constexpr float kRedrawPeriod = 1.f;
    static constexpr float kDailyFlightScale = 0.7f;
    static constexpr int kSecondsPerDay = 86400;

    ItemShopPackage_Subscribe() = default;
    ItemShopPackage_Subscribe(const ItemShopPackage_Subscribe& other);

    int packageIdx = -1;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_PurchaseTime;
    eng::Ref<eng::Button> btn_Purchase_Plus;
    eng::Ref<eng::Text> text_PlusDesc;
    eng::Ref<eng::Text> text_Price_Plus;
    eng::Ref<eng::Text> text_Plus_Add;
    eng::Ref<eng::Button> btn_DailyReward;
    eng::Ref<eng::Text> text_DailyReward;
    eng::Ref<eng::Text> text_DailyReward_Remain;
    eng::Ref<eng::GameObject> obj_DailyReward_Reddot;
    std::vector<eng::Ref<ItemArticle>> list_Rewards;
    std::vector<eng::Ref<ItemArticle>> list_DailyRewards;

    void SetPacakge(InAppPurchaseLocation location, std::function<void()> purchaseCB);
    int GetPackageIdx() const { return packageIdx; }
    // The subscription runs now.
    bool IsBuy() const;
    void RedrawSubscribeTime();
    void OnClick_Purchase();
    void OnClick_PurchasePlus();
    void OnClick_DailyReward();
    InAppPurchaseLocation Location() const { return _location; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Purchase(bool plus);

    // The row is looked up by packageIdx each time: a reloaded table must not leave the card a stale row.
    bool _bound = false;
    std::function<void()> _purchaseCB;
    InAppPurchaseLocation _location = InAppPurchaseLocation::none;
    float timer = 0.f;
};
