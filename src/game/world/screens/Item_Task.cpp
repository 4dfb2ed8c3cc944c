/*
 * Fills one task row, keeps its progress current and handles the press on it. SetInfo stores the
 * task index, and RedrawValue, IsClaim and OnClick_Task look the table row up again through
 * Info(), so an index of -1 turns them into no-ops. Progress is read from the task system on each
 * call and not cached here, so a change shows only after RedrawValue runs. A press either
 * navigates to an unfinished task or pays the reward, marks the task clear and then reports it.
 */
#include "game/world/screens/Item_Task.h"

#include "engine/base/Random.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/world/rules/TaskMissionSystem.h"

#include <algorithm>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;
using RewardType = ConfigEnums::RewardType;

constexpr float kFadeSeconds = 0.2f;
constexpr float kEffectScale = 0.7f;

// Accepts null so that an image left unbound in the template is skipped.
void SetShown(eng::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

} // namespace

void Item_Task::Serialize(eng::Fields& f) {
    f.Field("btn_Task", btn_Task);
    f.Field("img_Normal", img_Normal);
    f.Field("img_Claim", img_Claim);
    f.Field("img_RewardIcon", img_RewardIcon);
    f.Field("text_Desc", text_Desc);
    f.Field("text_Value", text_Value);
    f.Field("text_RewardValue", text_RewardValue);
    f.Field("slider_Value", slider_Value);
    f.Field("img_Slider", img_Slider);
    f.Field("canvasGroup", canvasGroup);
}

void Item_Task::Awake() {
    if (eng::Button* button = btn_Task.Get()) {
        button->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Task(); }));
    }
}

// Null for an empty row as well as for an index the task table does not know, so callers test the
// result before using it.
const Task_InfoData* Item_Task::Info() const {
    return taskIdx_ >= 0 ? TaskMissionSystem::TaskInfo(taskIdx_) : nullptr;
}

void Item_Task::Init() {
    // With -1 stored, Info() returns null, which stops a late redraw or click from acting on the
    // previous task.
    taskIdx_ = -1;
    gameObject()->SetActive(false);
}

void Item_Task::SetInfo(int missionIdx) {
    const Task_InfoData* row = TaskMissionSystem::TaskInfo(missionIdx);
    // An unknown index empties the row, so the text and reward of the task shown before do not
    // linger.
    if (row == nullptr) {
        Init();
        return;
    }
    taskIdx_ = missionIdx;
    std::string target;
    // For this mission type the target number itself goes into the title. For the others it is the
    // index of a facility, whose localized title is used; if the facility is not found, the target
    // stays empty and the title is still formatted.
    if (row->_mission_type == static_cast<int>(ConfigEnums::E_TASK_MISSION_TYPE::MERGE_FEED_LEVEL_CREATE)) {
        target = std::to_string(row->_mission_target);
    } else {
        const Tables* tables = Tables::Instance();
        const Table<Facility_InfoData>* facilities =
            tables != nullptr ? tables->GetTable<Facility_InfoData>() : nullptr;
        const Facility_InfoData* facility = facilities != nullptr ? facilities->GetData(row->_mission_target) : nullptr;
        if (facility != nullptr) {
            target = ProjectUtility::GetLocal(facility->_facility_title);
        }
    }
    if (eng::Text* desc = text_Desc.Get()) {
        // The title is data: the formatter shows it as it is, with one log line, when its pattern is broken.
        desc->SetText(ProjectUtility::GetLocalFormat(row->_mission_title, target,
                                                     VsUtility::CalculateMoneyToStringKMBT(row->_mission_value, true)));
    }
    if (eng::Image* icon = img_RewardIcon.Get()) {
        icon->SetSprite(ProjectUtility::GetRewardIcon(row->_reward_type, row->_reward_idx));
    }
    if (eng::Text* reward = text_RewardValue.Get()) {
        std::string amount = VsUtility::CalculateMoneyToStringKMBT(row->_reward_value, true);
        // A Cohesion reward is a percentage, so a value of 5 is shown as "5%", while other rewards
        // show the bare amount.
        if (row->_reward_type == static_cast<int>(RewardType::Currency) &&
            row->_reward_idx == static_cast<int>(CurrencyID::Cohesion)) {
            amount += "%";
        }
        reward->SetText(std::move(amount));
    }
    // Needs taskIdx_ already set, since it finds its row through Info(). The object is activated
    // last, so the row appears with its content in place.
    RedrawValue();
    gameObject()->SetActive(true);
}

void Item_Task::RedrawValue() {
    const Task_InfoData* row = Info();
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    const eng::BigInteger& need = row->_mission_value;
    eng::BigInteger have = root.TaskMissionSystem().GetTaskMissionValue(taskIdx_);
    // Caps the shown progress: 130 of 100 reads as 100/100. The cap does not disturb the finished
    // test below, because a capped value equals the requirement.
    if (have > need) {
        have = need;
    }
    // A requirement of nothing is met from the start.
    const bool finished = need <= 0 || have >= need;
    if (eng::Text* value = text_Value.Get()) {
        value->SetText(VsUtility::CalculateMoneyToStringKMBT(have, true) + "/" +
                       VsUtility::CalculateMoneyToStringKMBT(need, true));
    }
    if (eng::Slider* slider = slider_Value.Get()) {
        // Multiplies before dividing because the division is between integers: 7 of 9 gives 700 /
        // 9 = 77 and a slider at 0.77, whereas 7 / 9 would give 0. The need <= 0 branch also keeps
        // a zero requirement out of the divisor.
        const int percent = need <= 0 ? 100 : std::clamp((have * 100 / need).ToInt32(), 0, 100);
        slider->SetValue(static_cast<float>(percent) / 100.f);
    }
    if (eng::Image* fill = img_Slider.Get()) {
        if (const Config* config = Config::Instance()) {
            fill->color = config->GetTextColor(finished ? "TextColor_White" : "TextColor_Green");
        }
    }
    // The two images take opposite states, so a bound pair never shows both or neither.
    SetShown(img_Claim.Get(), finished);
    SetShown(img_Normal.Get(), !finished);
}

// Applies the same finished rule as RedrawValue, but on the current value, so it can turn true
// before the row is redrawn. The row's own active flag counts too: a hidden row is not claimable
// even when its task is finished.
bool Item_Task::IsClaim() const {
    const Task_InfoData* row = Info();
    GameRoot& root = Root();
    if (row == nullptr || !gameObject()->activeSelf()) {
        return false;
    }
    return row->_mission_value <= 0 || root.TaskMissionSystem().GetTaskMissionValue(taskIdx_) >= row->_mission_value;
}

void Item_Task::ShowAni(float delay) {
    eng::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    // Ends a fade still running from an earlier call, which would otherwise go on writing alpha
    // against the new one. Alpha drops to 0 at once, so the row stays invisible through the delay.
    eng::DOKill(group);
    group->alpha = 0.f;
    eng::DOFade(group, 1.f, kFadeSeconds).SetDelay(delay);
}

void Item_Task::OnClick_Task() {
    const Task_InfoData* row = Info();
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    TaskMissionSystem& tasks = root.TaskMissionSystem();
    // A local copy keeps the payout, the clear and the analytics event on one task, even if the
    // row is refilled along the way.
    const int idx = taskIdx_;
    if (!IsClaim()) {
        tasks.NavigateTaskMission(idx);
        return;
    }
    // A cleared task pays nothing: its row may still be shown until the panel redraws.
    if (tasks.IsTaskClear(idx)) {
        return;
    }
    // The reward is copied out of the table row first, so the grant, the effect and the cash log
    // all use the same values.
    const int rewardType = row->_reward_type;
    const int rewardIdx = row->_reward_idx;
    const eng::BigInteger amount = row->_reward_value;
    root.UserData().SetReward(static_cast<RewardType>(rewardType), rewardIdx, amount, true);
    if (rewardType == static_cast<int>(RewardType::Currency)) {
        const eng::Image* icon = img_RewardIcon.Get();
        const eng::Vector3 start = icon != nullptr ? icon->transform()->Position() : transform()->Position();
        // Scatters the landing point up to 150 to either side and 70 to 130 below the start. From
        // (400, 900) the effect ends at x between 250 and 550 and y between 770 and 830.
        const eng::Vector3 end{start.x + eng::Random::Range(-150.f, 150.f), start.y - eng::Random::Range(70.f, 130.f),
                               start.z};
        ProjectUtility::ShowCurrencyEffectUIAni(static_cast<CurrencyID>(rewardIdx), amount, start, end, kEffectScale,
                                                0.f, false);
        if (rewardIdx == static_cast<int>(CurrencyID::Cash)) {
            ProjectUtility::LogCash(LogCashPlaceType::Get_Task_Mission, amount.ToInt32());
        }
    }
    // Comes after the reward is granted. The IsTaskClear test above relies on this mark to turn
    // away a second press.
    tasks.TaskMissionClear(idx);
    const eng::Button* button = btn_Task.Get();
    PiggyBankSystem& piggy = root.PiggyBankSystem();
    // The position passed is the button's, or the row's own when no button is bound.
    piggy.AddPiggyBankValue(piggy.piggy_bank_gem_used_04,
                            button != nullptr ? button->transform()->Position() : transform()->Position());
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("mission_clear");
    }
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    params.emplace_back("idx", static_cast<int64_t>(idx));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_task_clear", params);
}
