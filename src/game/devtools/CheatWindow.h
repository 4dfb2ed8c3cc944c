#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class CanvasGroup;
class GameObject;
class InputField;
class Slider;
class Text;
} // namespace eng

class GameRoot;

// The developer panel: one shared text field and rows of buttons that change player data directly (currencies,
// rewards, game speed, stages, managers, the piggy bank, merge missions, the game clock). It has no access code,
// so it exists only in developer builds: start-up instantiates "Dev/CheatWindow" there, hidden, and the gesture
// opens it. Each button of the template is named after its operation ("Btn_SetCash") and bound by that name.
class CheatWindow : public eng::Behaviour {
public:
    static constexpr const char* kAddress = "Dev/CheatWindow";
    static constexpr float ZOOM_DRAG_MIN = 1.f;
    static constexpr float ZOOM_DRAG_MAX = 5.f;
    // The gem count is a 32-bit number in the save.
    static constexpr int64_t kMaxCash = 2147483647;
    // The engine's time scale a developer may ask for; below it time would run backwards.
    static constexpr int kMaxGameSpeed = 100;
    static constexpr int kTutorialOffKey = 9999;
    static constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

    // ---- template fields
    eng::Ref<eng::InputField> inputField;
    eng::Ref<eng::GameObject> obj_Btns;
    eng::Ref<eng::GameObject> obj_Rewards;
    eng::Ref<eng::Text> text_BtnRewards;
    eng::Ref<eng::GameObject> obj_Time;
    eng::Ref<eng::InputField> inputField_Time;
    eng::Ref<eng::Text> text_CurTime;
    eng::Ref<eng::Slider> slider_ZoomDrag;
    eng::Ref<eng::InputField> inputField_ZoomDrag;
    eng::Ref<eng::CanvasGroup> cGroup_Main;

    // ---- state
    bool isRewards = false;
    bool isZoomDragRedraw = false;
    // The whole second of the game clock last drawn; -1 until drawn and after each redraw of the clock field.
    int64_t lastTimeSecond = -1;
    // The aim drag speed a developer chose; handed to every sniper mode that runs while the panel lives.
    float CheatAimDragSpeed = 0.f;

    // Builds the panel under the root's main canvas, hidden, and hands it to the root. Null (with a log line)
    // when the template or the canvas is missing.
    static CheatWindow* Install(GameRoot& root);

    // ---- the operations the buttons call
    void SetReward();
    void SetMoney();
    void SetCash();
    void Cheat_GameSpeed();
    void Cheat_Tutorial();
    void OpenOfflinePopup();
    void OpenSeasonalOfflinePopup();
    void OnClick_SeasonalPackage();
    void OnClick_MergeLevel();
    void OnClick_AutoFeedMerge();
    void OnClick_MergeQuest();
    void OnClick_BattleStage();
    void OnClick_SniperStage();
    void OnClick_RewardIdxs();
    void OnClick_AllManager();
    void OnClick_RefreshFollower();
    void OnClick_PiggyBank();
    void OnClick_MissionClear();
    void OnClick_TimePage();
    void OnClick_TimeBack();
    void OnClick_TimeApply();
    void OnClick_TimeAddHour();
    void OnClick_TimeAddDay();
    void OnClick_TimeReset();
    void OnClick_Hide();

    // ---- the aim drag speed
    void OnZoomDragSliderChanged(float value);
    void OnZoomDragFieldEdited(const std::string& text);
    // The speed now in force: the running sniper mode's, else the panel's own.
    float CurrentAimDragSpeed() const;

    // The currency page's button for a Currency row index; null while it has none.
    eng::GameObject* CurrencyButton(int currencyIndex) const;

    // ---- numbers typed into the field: invariant, never throwing
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<eng::BigInteger> ParseBig(std::string_view text);
    // The gem count after adding value to current, kept inside 0 .. kMaxCash.
    static int32_t CashAfter(int32_t current, const eng::BigInteger& value);
    // The time one step ahead, or nothing when that is past the calendar's end.
    static std::optional<eng::DateTime> StepClock(eng::DateTime from, int64_t ticks);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::string FieldText() const;
    void ClearField();
    void SetField(std::string text);
    void RedrawClock();
    void DrawClockStatus();
    void RedrawZoomDrag(float speed);
    void StoreAimDragSpeed(float speed);
    void ShowCurrencyPage();
    void OnClick_Currency(int currencyIndex);
    void BindButtons();
};
