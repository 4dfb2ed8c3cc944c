#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

#include <optional>
#include <vector>

class ButtonPressed;
class Currency_Guide;
class Facility_Base;
class TweenScriptComponent;
struct FacilityData;
struct Facility_InfoData;
struct Facility_UpgradeData;

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// The panel through which the player levels up and ranks up the facility last tapped: rank, production now
// and after the next step, level progress, the one or two costs of the step, the manager slot, the sniper
// passives, two package offers, and the HUD's ad-supply offer when a cost is short. It decides what shows
// and whether a press may go on; FacilitySystem does the level-up or starts the rank-up.
//
// Every per-level list is read through one bounded read (UpgradeLevelRead.h): a level past a list's end
// reads as no cost and no production rather than past the end.
class UpgradeUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"UpgradeUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::UpgradeUI};
    // The piggy bank gains at every level that is a multiple of this.
    static constexpr int kPiggyBankLevelStep = 5;

    // ---- template fields
    eng::Ref<eng::Image> img_FacilityIcon;
    eng::Ref<eng::Text> text_Rank;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Desc2;
    eng::Ref<eng::GameObject> obj_MultipleTag;
    eng::Ref<eng::Button> btn_Manager;
    eng::Ref<eng::GameObject> obj_ManagerNone;
    eng::Ref<eng::GameObject> obj_ManagerInfo;
    eng::Ref<eng::GameObject> obj_ManagerReddot;
    eng::Ref<eng::Image> img_ManagerIcon;
    eng::Ref<eng::Text> text_ManagerValue;
    eng::Ref<eng::Slider> slider_Level;
    eng::Ref<eng::Image> img_ProductionIcon;
    eng::Ref<eng::GameObject> obj_ProductionArrow;
    eng::Ref<eng::Text> text_ProductionValue;
    eng::Ref<eng::Text> text_ProductionNextValue;
    eng::Ref<TweenScriptComponent> tween_ProductionNextValue;
    eng::Ref<eng::GameObject> obj_LevelUpEff;
    eng::Ref<eng::GameObject> obj_CurrencyChange;
    eng::Ref<eng::Image> img_CurrencyChange_IconBe;
    eng::Ref<eng::Image> img_CurrencyChange_IconAf;
    eng::Ref<eng::Image> img_CurrencyChange_Arrow;
    eng::Ref<ButtonPressed> btn_LevelUp;
    eng::Ref<eng::Button> btn_RankUp;
    eng::Ref<eng::GameObject> obj_Max;
    std::vector<eng::Ref<eng::Image>> list_LevelPriceIcon;
    std::vector<eng::Ref<eng::Text>> list_LevelPriceValue;
    std::vector<eng::Ref<eng::Image>> list_RankPriceIcon;
    std::vector<eng::Ref<eng::Text>> list_RankPriceValue;
    eng::Ref<Currency_Guide> currency_Guide;
    eng::Ref<eng::GameObject> obj_TutorialGuide;
    eng::Ref<eng::Button> btn_Package_Cohesion;
    eng::Ref<eng::Button> btn_Package_Currency;
    eng::Ref<eng::Image> img_Package_Currency_Icon;
    eng::Ref<eng::Button> btn_SniperPassive_Facility;
    eng::Ref<eng::Text> text_SniperPassive_Facility_Value;
    eng::Ref<eng::Button> btn_SniperPassive_Facility_Cost;
    eng::Ref<eng::Text> text_SniperPassive_Facility_Cost_Value;

    // ---- state
    int _ignoreHideUntilFrame = -1;

    // The next step's costs at the current level: index -1 is no such cost.
    struct UpgradeCost {
        int idx1 = -1;
        eng::BigInteger cost1;
        int idx2 = -1;
        eng::BigInteger cost2;
    };
    // What the ad supply would offer.
    struct AdSupplyOffer {
        ConfigEnums::CurrencyID currency = ConfigEnums::CurrencyID::None;
        eng::BigInteger amount;
    };

    void SetInfo(Facility_Base* facility);
    bool IsEqualFacility(const Facility_Base* facility) const;
    bool IsEqualFacility(int facilityIdx) const;
    // Forgets the facility and its subscriptions.
    void InitUI();
    void RedrawInfo();
    // After an ad-supply reward for the facility shown: offers the supply again when the panel still
    // qualifies. True when it did.
    bool RefreshAdSupplyAfterReward();

    // The costs of the next step; false (and -1, 0, -1, 0) without facility, record or row.
    bool TryGetUpgradeCost(UpgradeCost& cost) const;
    // Whether each cost is held: the first is tested even without a currency (held as 0), the second holds
    // when there is none. Also redraws the prices and offers the ad supply.
    bool IsLevelUpCostCheck(bool& isFirstCurrencyEnough, bool& isSecondCurrencyEnough);
    // The ad-supply offer for the next step, when the facility qualifies and a cost is short.
    std::optional<AdSupplyOffer> TryGetAdSupplyOffer() const;
    // The first-cost offer's factor for the current chapter.
    static int GetAdSupplyFacilityValue();

    Facility_Base* Facility() const { return _facility.Get(); }

    void OnClick_LevelUp();
    void OnClick_RankUp();
    void OnClick_Manager();
    void OnClick_Package_Cohesion();
    void OnClick_Package_Currency();
    void OnClick_SniperPassive_Facility();
    void OnClick_SniperPassive_Facility_Cost();
    void OnClickHideUI();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const Facility_UpgradeData* Row(int rankOffset) const;
    int LevelIndex() const;
    void SubscribeCosts();
    void SubscribePackages();
    void RedrawManagerInfo();
    void RedrawSniperPassive();
    void RefreshUpgradeGuide(bool isCostEnough);
    void RedrawPrices(const UpgradeCost& cost, bool isFirst, bool isSecond);
    bool IsLevelUpCostEnough(const UpgradeCost& cost) const;
    void OfferAdSupply(bool reshow);
    std::string ProductionText(const eng::BigInteger& value) const;

    eng::Ref<Facility_Base> _facility;
    const Facility_InfoData* _facilityInfo = nullptr;
    eng::CompositeDisposable compositeDisposable;
    eng::CompositeDisposable compositeDisposable_Package;
    eng::CompositeDisposable cameraTap_;
};
