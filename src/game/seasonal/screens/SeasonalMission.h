#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

#include <string>

struct Seasonal_Mission_DataData;

namespace eng {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
} // namespace eng

// One mission row of the seasonal HUD: what to do, how far along, and its reward. Until the mission is done
// the row's shortcut leads to where it is played; then the claim button takes its place.
class SeasonalMission : public eng::Behaviour {
public:
    SeasonalMission() = default;
    // The subscriptions belong to the original.
    SeasonalMission(const SeasonalMission& other)
        : eng::Behaviour(other), btn_Navigate(other.btn_Navigate), img_Icon(other.img_Icon),
          text_Mission(other.text_Mission), text_MissionValue(other.text_MissionValue),
          slider_Progress(other.slider_Progress), btn_Claim(other.btn_Claim), img_RewardIcon(other.img_RewardIcon),
          text_RewardValue(other.text_RewardValue) {}

    eng::Ref<eng::Button> btn_Navigate;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Mission;
    eng::Ref<eng::Text> text_MissionValue;
    eng::Ref<eng::Slider> slider_Progress;
    eng::Ref<eng::Button> btn_Claim;
    eng::Ref<eng::Image> img_RewardIcon;
    eng::Ref<eng::Text> text_RewardValue;

    void SetInfo(int missionIdx);
    void RedrawValue();
    void OnClick_Navigate();
    void OnClick_Claim();
    int MissionIdx() const { return missionIdx; }

    static std::string GetMissionDesc(const Seasonal_Mission_DataData& row);
    static eng::Sprite* GetMissionIcon(const Seasonal_Mission_DataData& row);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SubscribeCurrency(const Seasonal_Mission_DataData& row);
    void NavigateFacility(const Seasonal_Mission_DataData& row);
    void NavigateTap(int tap);

    int missionIdx = -1;
    eng::CompositeDisposable disposable;
};
