/*
 * Drives one mission row from binding to payout. SetInfo stores the mission index, draws the parts
 * that stay fixed and subscribes to a currency where the mission counts one; RedrawValue then
 * looks the mission up again by that index and draws its progress. The row keeps no copy of the
 * mission's data, so the tap handlers also start from the stored index. A tap either navigates by
 * mission type or claims, and a claim pays only after the mission system has cleared the mission.
 */
#include "game/seasonal/screens/SeasonalMission.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/screens/PopupSeasonalAuto.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;

namespace {

using MissionType = ConfigEnums::E_SEASONAL_MISSION_TYPE;
using RewardType = ConfigEnums::RewardType;
using Tap = HudSeasonalBottom::E_SEASONAL_TAP;

SeasonalMissionSystem* Missions() {
    return &Root().SeasonalMissionSystem();
}

std::string Short(const eng::BigInteger& value) {
    return VsUtility::CalculateMoneyToStringKMBT(value, true);
}

// The table stores the type as a plain number. A type that a switch below does not list takes its
// default branch.
MissionType TypeOf(const Seasonal_Mission_DataData& row) {
    return static_cast<MissionType>(row._seasonal_mission_type);
}

} // namespace

void SeasonalMission::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Navigate", btn_Navigate);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Mission", text_Mission);
    f.Field("text_MissionValue", text_MissionValue);
    f.Field("slider_Progress", slider_Progress);
    f.Field("btn_Claim", btn_Claim);
    f.Field("img_RewardIcon", img_RewardIcon);
    f.Field("text_RewardValue", text_RewardValue);
}

void SeasonalMission::Awake() {
    // Bound once, since both handlers read missionIdx at the moment of the tap; SetInfo can give
    // the row another mission without binding again.
    ShopViews::Bind(btn_Navigate, *this, [this] { OnClick_Navigate(); });
    ShopViews::Bind(btn_Claim, *this, [this] { OnClick_Claim(); });
}

void SeasonalMission::OnDestroy() {
    disposable.Clear();
}

void SeasonalMission::SetInfo(int idx) {
    // Stored before anything else, because RedrawValue and the currency callback find the mission
    // through this field and not through an argument.
    missionIdx = idx;
    SeasonalMissionSystem* missions = Missions();
    const Seasonal_Mission_DataData* row = missions != nullptr ? missions->GetMissionInfo(idx) : nullptr;
    if (row == nullptr) {
        // A row without a mission drops its old subscription, so a currency change no longer
        // redraws it while it is hidden.
        disposable.Clear();
        gameObject()->SetActive(false);
        return;
    }
    ShopViews::SetText(text_Mission, GetMissionDesc(*row));
    ShopViews::SetSprite(img_Icon, GetMissionIcon(*row));
    ShopViews::SetSprite(img_RewardIcon,
                         ProjectUtility::GetRewardIcon(row->_mission_reward_type, row->_mission_reward_index));
    ShopViews::SetText(text_RewardValue, Short(row->_mission_reward_value));
    SubscribeCurrency(*row);
    gameObject()->SetActive(true);
    RedrawValue();
}

std::string SeasonalMission::GetMissionDesc(const Seasonal_Mission_DataData& row) {
    SeasonalMissionSystem* missions = Missions();
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Mission_TypeData* type =
        missions != nullptr ? missions->GetMissionTypeInfo(row._seasonal_mission_type) : nullptr;
    // Without the type row there is no format to fill, so the text is left empty.
    if (type == nullptr || seasons == nullptr) {
        return {};
    }
    std::string arg;
    // The format takes one argument: the object's localized name for missions about one facility
    // or manager, the shortened goal for the rest. If the object is not found the argument stays
    // empty and the format is still used.
    switch (TypeOf(row)) {
    case MissionType::FACILITY_LEVEL:
    case MissionType::FACILITY_UNLOCK:
    case MissionType::FACILITY_AUTO:
        // A facility is looked up by its own index together with the mission's theme, whereas a
        // manager below needs its index alone.
        if (const Seasonal_Facility_InfoData* facility =
                seasons->GetFacilityInfo(row._seasonal_object_index, row._theme_index)) {
            arg = ProjectUtility::GetLocal(facility->_name);
        }
        break;
    case MissionType::MANAGER_LEVEL:
        if (const Seasonal_Manager_InfoData* manager = seasons->GetManagerInfo(row._seasonal_object_index)) {
            arg = ProjectUtility::GetLocal(manager->_name);
        }
        break;
    default:
        arg = Short(row._mission_goal);
        break;
    }
    // A table text is a format the player's language decides: only the non-throwing formatter reads it.
    return ProjectUtility::GetLocalFormat(type->_desc, arg);
}

eng::Sprite* SeasonalMission::GetMissionIcon(const Seasonal_Mission_DataData& row) {
    SeasonalMissionSystem* missions = Missions();
    const Seasonal_Mission_TypeData* type =
        missions != nullptr ? missions->GetMissionTypeInfo(row._seasonal_mission_type) : nullptr;
    // An icon named by the mission type wins over the object's own. The switch below is reached
    // when the type row is missing or names no icon, and a type with no object picture then yields
    // null.
    if (type != nullptr && !type->_icon.empty()) {
        return views::UISprite(type->_icon);
    }
    switch (TypeOf(row)) {
    case MissionType::FACILITY_LEVEL:
    case MissionType::FACILITY_UNLOCK:
    case MissionType::FACILITY_AUTO:
        return ProjectUtility::GetRewardIcon(RewardType::SeasonalFacility, row._seasonal_object_index);
    case MissionType::MANAGER_LEVEL:
        return ProjectUtility::GetRewardIcon(RewardType::SeasonalManager, row._seasonal_object_index);
    case MissionType::BOX_OPEN:
        return ProjectUtility::GetRewardIcon(RewardType::SeasonalBox, row._seasonal_object_index);
    default:
        return nullptr;
    }
}

void SeasonalMission::SubscribeCurrency(const Seasonal_Mission_DataData& row) {
    // Cleared before the checks, so a row that moves from a currency mission to another kind does
    // not keep listening to the old currency.
    disposable.Clear();
    const MissionType type = TypeOf(row);
    SeasonalSystem* seasons = views::Seasons();
    // For the three currency types the object index is the index of the currency to watch. Zero
    // names none, so such a mission gets no subscription here and redraws only when RedrawValue is
    // called.
    if (seasons == nullptr || row._seasonal_object_index == 0 ||
        (type != MissionType::MONEY_GET && type != MissionType::COIN_GET && type != MissionType::COIN_USE)) {
        return;
    }
    seasons->SubscribeCurrency(row._seasonal_object_index,
                               eng::BindToLife(*this, [this](const eng::BigInteger&) { RedrawValue(); }), disposable,
                               true);
}

void SeasonalMission::RedrawValue() {
    SeasonalMissionSystem* missions = Missions();
    const Seasonal_Mission_DataData* row =
        missions != nullptr && missionIdx >= 0 ? missions->GetMissionInfo(missionIdx) : nullptr;
    if (row == nullptr) {
        return;
    }
    const eng::BigInteger& goal = row->_mission_goal;
    const eng::BigInteger value = missions->GetMissionValue(missionIdx);
    // Capped at the goal, so a value of 450 against a goal of 300 reads as 300/300 and the bar
    // stops at full.
    const eng::BigInteger shown = value < goal ? value : goal;
    // The description is drawn again with the value, so it always matches the mission that
    // missionIdx names now.
    ShopViews::SetText(text_Mission, GetMissionDesc(*row));
    ShopViews::SetText(text_MissionValue, Short(shown) + "/" + Short(goal));
    if (eng::Slider* slider = slider_Progress.Get()) {
        // Whole percent, as the bar has always moved.
        const float progress =
            goal > 0 ? static_cast<float>((shown * eng::BigInteger(100) / goal).ToInt64()) / 100.f : 0.f;
        slider->SetValueWithoutNotify(progress);
    }
    // The mission system decides this, not the bar, and exactly one of the two buttons is switched
    // on.
    const bool claimable = missions->IsClaim(missionIdx);
    ShopViews::SetActive(btn_Navigate, !claimable);
    ShopViews::SetActive(btn_Claim, claimable);
}

void SeasonalMission::OnClick_Navigate() {
    SeasonalMissionSystem* missions = Missions();
    const Seasonal_Mission_DataData* row =
        missions != nullptr && missionIdx >= 0 ? missions->GetMissionInfo(missionIdx) : nullptr;
    if (row == nullptr) {
        return;
    }
    // Missions about one facility go to it on the stage, while totals, upgrades and cards open a
    // tab of the bottom bar. Types not listed here do nothing on a tap, not even a sound.
    switch (TypeOf(*row)) {
    case MissionType::FACILITY_LEVEL:
    case MissionType::FACILITY_UNLOCK:
    case MissionType::FACILITY_AUTO:
        NavigateFacility(*row);
        break;
    case MissionType::FACILITY_LEVEL_TOTAL:
    case MissionType::FACILITY_MODIFY:
        NavigateTap(static_cast<int>(Tap::MODIFY));
        break;
    case MissionType::MANAGER_UPGRADE_COUNT:
        NavigateTap(static_cast<int>(Tap::MANAGER));
        break;
    case MissionType::MANAGER_CARD_GET:
    case MissionType::FACILITY_CARD_GET:
        NavigateTap(static_cast<int>(Tap::SHOP));
        break;
    default:
        break;
    }
}

void SeasonalMission::NavigateFacility(const Seasonal_Mission_DataData& row) {
    InGameSeasonalStage* stage = views::Stage();
    if (stage == nullptr) {
        return;
    }
    // The facility is focused before the choice below, so the view has been asked to turn to it
    // whether a popup or the touch UI follows.
    SeasonalFacility* facility = stage->FocusFacility(row._seasonal_object_index);
    if (facility == nullptr) {
        return;
    }
    views::PlaySound("btn");
    SeasonalSystem* seasons = views::Seasons();
    const int facilityIdx = facility->idx;
    // The automation popup opens only for a facility that is open but not yet automatic. One still
    // locked, or already automatic, gets its touch UI as in the level and unlock missions.
    if (TypeOf(row) == MissionType::FACILITY_AUTO && seasons != nullptr && seasons->IsOpenFacility(facilityIdx) &&
        !seasons->IsAutoFacility(facilityIdx)) {
        stage->HideTouchUI();
        GameRoot& root = Root();
        root.UISystem().OpenUI<PopupSeasonalAuto>(
            [facilityIdx](PopupSeasonalAuto* popup) { popup->SetInfo(facilityIdx); });
        return;
    }
    stage->ShowFacilityTouchUI(facility, false);
}

// The tab travels as a plain int because the class header does not include the bar that defines
// the enum; it is cast back at the end.
void SeasonalMission::NavigateTap(int tap) {
    GameRoot& root = Root();
    HudSeasonal* hud = root.UISystem().GetUI<HudSeasonal>();
    HudSeasonalBottom* bar = hud != nullptr ? hud->GetHudSeasonalBottom() : nullptr;
    if (bar == nullptr) {
        return;
    }
    // The bar is checked first, so the facility's touch UI stays open when there is no tab to move
    // to.
    if (InGameSeasonalStage* stage = views::Stage()) {
        stage->HideTouchUI();
    }
    views::PlaySound("btn");
    bar->MoveTap(static_cast<Tap>(tap));
}

void SeasonalMission::OnClick_Claim() {
    SeasonalMissionSystem* missions = Missions();
    // Checked again at the tap, as the button shows the state of the last redraw.
    if (missions == nullptr || missionIdx < 0 || !missions->IsClaim(missionIdx)) {
        return;
    }
    // The clear moves the next mission into this row, so the reward is read before it.
    const Seasonal_Mission_DataData* row = missions->GetMissionInfo(missionIdx);
    // A local copy keeps the cleared index for the warning, even if the clear gives this row
    // another mission.
    const int idx = missionIdx;
    if (!missions->MissionClear(idx)) {
        // Nothing was cleared: nothing is paid.
        eng::Log::Warning("[SeasonalMission] mission " + std::to_string(idx) + " could not be cleared; no reward");
        return;
    }
    views::PlaySound("mission_clear");
    if (row != nullptr) {
        GameRoot& root = Root();
        root.UserData().SetReward(static_cast<RewardType>(row->_mission_reward_type), row->_mission_reward_index,
                                  row->_mission_reward_value, true);
    }
}
