#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/ILocalizeRefresh.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

class Currency_Guide;
class Facility_Base;
struct FacilityData;
struct Facility_InfoData;

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// A facility's construction panel: the offer of its first build (free or priced), then the countdown of the
// first build or of a rank-up with its bar, the skip (gems, or an ad, only with more than a minute left) and
// the complete button that opens the facility or raises its rank.
//
// Completing needs a build that has ended (FacilitySystem::IsBuildComplete): a second press in the same
// frame finds none and does nothing, so the rank rises once and an opening pays its Cohesion once. A build
// starts only while none runs and the facility is not open, so the price is never paid twice.
class BuildUI : public InGameFloatingUI, public ILocalizeRefresh {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"BuildUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::BuildUI};
    // The countdown offers a skip only above this many seconds.
    static constexpr int kSkipAboveSeconds = 60;

    // ---- template fields
    eng::Ref<eng::GameObject> obj_Unlock;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Button> btn_Build;
    eng::Ref<eng::Button> btn_BuildPrice;
    eng::Ref<eng::Image> img_BuildPriceIcon;
    eng::Ref<eng::Text> text_BuildPrice;
    eng::Ref<Currency_Guide> currency_Guide;
    eng::Ref<eng::GameObject> obj_BuildInfos;
    eng::Ref<eng::Image> img_BuildInfo_Icon_1;
    eng::Ref<eng::Image> img_BuildInfo_Icon_2;
    eng::Ref<eng::GameObject> obj_Timer;
    eng::Ref<eng::Slider> slider_Timer;
    eng::Ref<eng::Text> text_Timer;
    eng::Ref<eng::Text> text_Complete;
    eng::Ref<eng::Text> text_SkipPrice;
    eng::Ref<eng::Button> btn_BuildComplete;
    eng::Ref<eng::Button> btn_BuildSkip;
    eng::Ref<eng::Button> btn_BuildCheat;

    // ---- state
    bool IsBuildTimer = false;
    float _needTime = 1.f;
    int _lastRemainTime = -1;
    bool _adSupplyEnabled = false;

    void SetInfo(Facility_Base* facility);
    void RedrawInfo();
    void RedrawBuildPrice();
    // Shows the skip button for that many seconds left.
    void RedrawSkipUI(int remainTime);
    void SetAdSupplyEnabled(bool enabled) { _adSupplyEnabled = enabled; }
    void RefreshText() override;
    Facility_Base* Facility() const { return _facility.Get(); }

    void OnClick_Build();
    void OnClick_BuildComplete();
    void OnClick_BuildSkip();
    void OnClick_BuildFast();
    void OnClick_AdsSkip();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void CompleteTimer();
    void TryShowAdSupplyIfNeeded();
    void SubscribePrice();
    void OnClickHideUI();
    FacilityData* Data() const;
    bool IsFacilityOpen() const;

    eng::Ref<Facility_Base> _facility;
    const Facility_InfoData* _facilityInfo = nullptr;
    eng::CompositeDisposable compositeDisposable;
    eng::CompositeDisposable cameraTap_;
    // The frame the panel last appeared in.
    int shownFrame_ = -1;
};
