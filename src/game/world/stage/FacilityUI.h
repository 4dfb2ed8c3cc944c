#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

class Facility_Base;
class TweenScriptComponent;
struct Facility_InfoData;

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// The panel every facility keeps above itself. Before the facility is built: its name and an unlock button
// that opens the build panel. Once open: what it makes (pulsing when the figure grows), arrows when a
// level-up or rank-up can be paid, the believers working there with add and remove buttons and a badge
// when idle believers could join, the input it lacks, and for the Gate and the Altar the initiation and
// sacrifice gauge. It only shows and forwards; the facility and FacilitySystem change the state.
class FacilityUI : public InGameFloatingUI, public ILocalizeRefresh {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"FacilityUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::FacilityUI};

    // ---- template fields
    eng::Ref<eng::GameObject> obj_UnlockInfo;
    eng::Ref<eng::Button> btn_Unlock;
    eng::Ref<eng::Text> text_UnlockName;
    eng::Ref<eng::GameObject> obj_ValueInfo;
    eng::Ref<eng::GameObject> obj_ValueInfoBG;
    eng::Ref<eng::GameObject> obj_ValueUpArrow;
    eng::Ref<eng::GameObject> obj_ValueRankUpArrow;
    eng::Ref<eng::Image> img_ValueIcon;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<TweenScriptComponent> tween_ValueInfoBG;
    eng::Ref<eng::GameObject> obj_BelieverInfo;
    eng::Ref<eng::GameObject> obj_BelieverReddot;
    eng::Ref<eng::Button> btn_Believer_Add;
    eng::Ref<eng::Button> btn_Believer_Min;
    eng::Ref<eng::Text> text_BelieverCount;
    eng::Ref<eng::GameObject> obj_NeedCurrencyInfo;
    eng::Ref<eng::Image> img_NeedCurrencyIcon;
    eng::Ref<eng::Text> text_NeedCurrencyValue;
    eng::Ref<eng::GameObject> obj_TutoCircle;
    eng::Ref<eng::GameObject> obj_InitiationInfo;
    eng::Ref<eng::GameObject> obj_InitiationEff;
    eng::Ref<eng::Button> btn_Initiation;
    eng::Ref<eng::Text> text_Initiation;
    eng::Ref<eng::Text> text_InitiationValue;
    eng::Ref<eng::Slider> slider_Initiation;
    eng::Ref<eng::Image> img_InitiationShiny;

    void InitUI(Facility_Base* facility);
    void RedrawInfo();
    void RedrawReddot();
    void RedrawValueArrow();
    void RedrawNeedCurrency();
    void RefreshText() override;
    void SetTutoCircle(bool isActive);

    // ---- positions for guide pointers
    eng::Vector3 GetUnlockBtnPos() const;
    eng::Vector3 GetAddBelieverPos() const;
    eng::Vector3 GetInitiationPos() const;
    // The Altar's initiation button, when its gauge shows.
    bool TryGetAltarInitiationGuideWorldPosition(eng::Vector3& position) const;
    bool IsUnlockInfoVisible() const;
    bool IsInitiationInfoVisible() const;

    Facility_Base* Facility() const { return facility.Get(); }
    // The last value shown (the pulse compares with it).
    const eng::BigInteger& PrevValue() const { return prevValue; }

    void OnClick_Unlock();
    void OnClick_Believer_Add();
    void OnClick_Believer_Min();
    void OnClick_Initiation();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SubscribeValues();
    void SubscribeUnlock();
    void RedrawValues();
    void RedrawGateOrAltar(int idx);
    // Pulses the value background when the figure grew; remembers it.
    void PulseWhenGrown(const eng::BigInteger& value);
    void StartInitiation();
    void StartSacrifice();
    bool IsUnlocked() const;

    eng::Ref<Facility_Base> facility;
    const Facility_InfoData* facilityInfo = nullptr;
    bool isSubscribe = false;
    eng::CompositeDisposable compositeDisposable;
    eng::CompositeDisposable compositeDisposable_Value;
    eng::BigInteger prevValue;
};
