/*
 * Drives the developer panel: it is instantiated under the main canvas, wires its buttons to
 * methods by object name, and swaps its button, currency and clock pages by showing and hiding
 * objects. Awake attaches the listeners, OnEnable refreshes the drag speed widgets and Update
 * keeps the clock's status line current. Typed text goes through parsing helpers that give an
 * empty optional on bad input. Clock changes go to TimeSystem and are read back from it, so the
 * page shows the time the game really uses. The slider and text field for the aim drag speed feed
 * one stored value, and a flag held during redraws stops them from triggering each other.
 */
#include "game/devtools/CheatWindow.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/world/rules/InGameSystem.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

namespace {

// Searches depth first: a child is tested, then its whole subtree, before the next sibling. The
// starting transform itself is not tested, and of several objects with the same name the first in
// that order wins. A null start gives null, so callers can pass a missing page straight in.
eng::Transform* FindDescendant(eng::Transform* from, std::string_view name) {
    if (from == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < from->ChildCount(); ++i) {
        eng::Transform* child = from->GetChild(i);
        if (child->gameObject()->Name() == name) {
            return child;
        }
        if (eng::Transform* found = FindDescendant(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// A reference that is unset or no longer resolves is skipped, so a template without one of the
// pages still works with the others.
void SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

using Operation = void (CheatWindow::*)();

// The buttons of the template, by the operation they are named after.
const std::pair<const char*, Operation> kOperations[] = {
    {"SetReward", &CheatWindow::SetReward},
    {"SetMoney", &CheatWindow::SetMoney},
    {"SetCash", &CheatWindow::SetCash},
    {"Cheat_GameSpeed", &CheatWindow::Cheat_GameSpeed},
    {"Cheat_Tutorial", &CheatWindow::Cheat_Tutorial},
    {"OpenOfflinePopup", &CheatWindow::OpenOfflinePopup},
    {"OpenSeasonalOfflinePopup", &CheatWindow::OpenSeasonalOfflinePopup},
    {"OnClick_SeasonalPackage", &CheatWindow::OnClick_SeasonalPackage},
    {"OnClick_MergeLevel", &CheatWindow::OnClick_MergeLevel},
    {"OnClick_AutoFeedMerge", &CheatWindow::OnClick_AutoFeedMerge},
    {"OnClick_MergeQuest", &CheatWindow::OnClick_MergeQuest},
    {"OnClick_BattleStage", &CheatWindow::OnClick_BattleStage},
    {"OnClick_SniperStage", &CheatWindow::OnClick_SniperStage},
    {"OnClick_RewardIdxs", &CheatWindow::OnClick_RewardIdxs},
    {"OnClick_AllManager", &CheatWindow::OnClick_AllManager},
    {"OnClick_RefreshFollower", &CheatWindow::OnClick_RefreshFollower},
    {"OnClick_PiggyBank", &CheatWindow::OnClick_PiggyBank},
    {"OnClick_MissionClear", &CheatWindow::OnClick_MissionClear},
    {"OnClick_TimePage", &CheatWindow::OnClick_TimePage},
    {"OnClick_TimeBack", &CheatWindow::OnClick_TimeBack},
    {"OnClick_TimeApply", &CheatWindow::OnClick_TimeApply},
    {"OnClick_TimeAddHour", &CheatWindow::OnClick_TimeAddHour},
    {"OnClick_TimeAddDay", &CheatWindow::OnClick_TimeAddDay},
    {"OnClick_TimeReset", &CheatWindow::OnClick_TimeReset},
    {"OnClick_Hide", &CheatWindow::OnClick_Hide},
};

// Strips spaces and tabs only; a line break at either end stays and makes the number parsers
// reject the text. The result is a view into the caller's characters and must not outlive them.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

// Returns null when the panel can't be set up, and in that case root.CheatWindow is not touched.
// On success the panel starts hidden.
CheatWindow* CheatWindow::Install(GameRoot& root) {
    eng::RectTransform* canvas = root.GetMainCanvasTR();
    if (canvas == nullptr) {
        eng::Log::Warning("[CheatWindow] the root has no main canvas; the developer panel is left out");
        return nullptr;
    }
    eng::GameObject* object = eng::Engine::Get().Service<eng::AssetService>().Instantiate(kAddress, canvas);
    CheatWindow* panel = object != nullptr ? object->GetComponent<CheatWindow>() : nullptr;
    if (panel == nullptr) {
        eng::Log::Warning(std::string("[CheatWindow] '") + kAddress + "' holds no panel; it is left out");
        if (object != nullptr) {
            // The object was created under the canvas but lacks the component, so it has to be
            // destroyed here or it would stay in the UI with nothing controlling it.
            eng::Object::Destroy(object);
        }
        return nullptr;
    }
    object->SetActive(false);
    root.CheatWindow = object;
    return panel;
}

// The quoted keys are separate from the member names: renaming a member leaves its key as it was,
// while changing a key changes the name the data is stored under.
void CheatWindow::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("inputField", inputField);
    f.Field("obj_Btns", obj_Btns);
    f.Field("obj_Rewards", obj_Rewards);
    f.Field("text_BtnRewards", text_BtnRewards);
    f.Field("obj_Time", obj_Time);
    f.Field("inputField_Time", inputField_Time);
    f.Field("text_CurTime", text_CurTime);
    f.Field("slider_ZoomDrag", slider_ZoomDrag);
    f.Field("inputField_ZoomDrag", inputField_ZoomDrag);
    f.Field("cGroup_Main", cGroup_Main);
}

void CheatWindow::Awake() {
    BindButtons();
    if (eng::Slider* slider = slider_ZoomDrag.Get()) {
        // The range is set before the listener is added, so a value change caused by the new
        // limits can't reach OnZoomDragSliderChanged and be stored as a chosen speed.
        slider->SetWholeNumbers(false);
        slider->SetMinValue(ZOOM_DRAG_MIN);
        slider->SetMaxValue(ZOOM_DRAG_MAX);
        slider->onValueChanged.AddListener(
            eng::BindToLife(*this, [this](float value) { OnZoomDragSliderChanged(value); }));
    }
    if (eng::InputField* field = inputField_ZoomDrag.Get()) {
        field->onEndEdit.AddListener(
            eng::BindToLife(*this, [this](const std::string& text) { OnZoomDragFieldEdited(text); }));
    }
}

// An entry "SetMoney" binds the object named "Btn_SetMoney". Only the first object of that name is
// looked at: if it has no Button, the entry is skipped even when a later namesake has one. Running
// this twice would add a second listener, and one click would then run the operation twice.
void CheatWindow::BindButtons() {
    for (const auto& [name, operation] : kOperations) {
        eng::Transform* found = FindDescendant(transform(), std::string("Btn_") + name);
        eng::Button* button = found != nullptr ? found->gameObject()->GetComponent<eng::Button>() : nullptr;
        if (button == nullptr) {
            continue; // a template without that button just lacks the operation
        }
        button->onClick.AddListener(eng::BindToLife(*this, [this, operation] { (this->*operation)(); }));
    }
}

// The speed may have changed while the panel was hidden, so the widgets are refreshed on showing.
// A speed of zero or less leaves them as they are.
void CheatWindow::OnEnable() {
    const float speed = CurrentAimDragSpeed();
    if (speed > 0.f) {
        RedrawZoomDrag(speed);
    }
}

// Runs each frame, but the text is only rebuilt when the second changes; see DrawClockStatus.
void CheatWindow::Update() {
    const eng::GameObject* page = obj_Time.Get();
    if (page != nullptr && page->activeInHierarchy()) {
        DrawClockStatus();
    }
}

// ---- the field

std::string CheatWindow::FieldText() const {
    // A missing field reads the same as an empty one.
    const eng::InputField* field = inputField.Get();
    return field != nullptr ? std::string(Trimmed(field->text())) : std::string();
}

void CheatWindow::ClearField() {
    SetField("");
}

void CheatWindow::SetField(std::string text) {
    if (eng::InputField* field = inputField.Get()) {
        field->SetText(std::move(text));
    }
}

// Accepts only text that is a number from end to end: " +25 " gives 25, while "25x" stops at the x
// and is refused. Empty text and values outside the range of int are refused too.
std::optional<int> CheatWindow::ParseInt(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes a minus sign but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> CheatWindow::ParseFloat(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0.f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The last test is true only for NaN, which from_chars accepts as "nan". It must be refused
    // here because std::clamp would pass it through unchanged. "inf" is accepted and ends up at
    // the clamp's limit.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value != value) {
        return std::nullopt;
    }
    return value;
}

std::optional<eng::BigInteger> CheatWindow::ParseBig(std::string_view text) {
    eng::BigInteger value;
    if (!eng::BigInteger::TryParse(Trimmed(text), value)) {
        return std::nullopt;
    }
    return value;
}

// The sum is formed as a BigInteger, so no typed amount can overflow it. It is then limited to
// 0..kMaxCash, and only a value inside that range is narrowed. With current 100, a value of -250
// sums to -150 and gives 0.
int32_t CheatWindow::CashAfter(int32_t current, const eng::BigInteger& value) {
    const eng::BigInteger sum = eng::BigInteger(static_cast<int64_t>(current)) + value;
    if (sum > eng::BigInteger(kMaxCash)) {
        return static_cast<int32_t>(kMaxCash);
    }
    if (sum < eng::BigInteger(0)) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<int64_t>(sum.ToInt64()));
}

std::optional<eng::DateTime> CheatWindow::StepClock(eng::DateTime from, int64_t ticks) {
    // Compares against the room left before the maximum instead of adding first, since the
    // addition itself could overflow. The branch below does the same towards zero. The Kind of the
    // starting time is kept in the result.
    if (ticks > 0 && from.Ticks() > eng::DateTime::MaxTicks - ticks) {
        return std::nullopt;
    }
    if (ticks < 0 && from.Ticks() < -ticks) {
        return std::nullopt;
    }
    return eng::DateTime(from.Ticks() + ticks, from.Kind());
}

// ---- pages

void CheatWindow::OnClick_RewardIdxs() {
    // One button both opens and closes the currency page. Its label names what the next press
    // does: "돌아가기" is "go back", "재화지급" is "grant currency".
    isRewards = !isRewards;
    SetShown(obj_Time, false);
    SetShown(obj_Rewards, isRewards);
    SetShown(obj_Btns, !isRewards);
    if (eng::Text* label = text_BtnRewards.Get()) {
        label->SetText(isRewards ? "돌아가기" : "재화지급");
    }
    if (isRewards) {
        ShowCurrencyPage();
    }
}

// Reuses the page's children as cells and clones the first one when the table has more rows. With
// 3 children and 5 rows, positions 3 and 4 are cloned; the next opening finds 5 children and
// clones none. A page without children has no cell to copy and stays empty.
void CheatWindow::ShowCurrencyPage() {
    eng::GameObject* page = obj_Rewards.Get();
    const Tables* tables = Tables::Instance();
    const Table<CurrencyData>* currencies = tables != nullptr ? tables->GetTable<CurrencyData>() : nullptr;
    if (page == nullptr || page->transform()->ChildCount() == 0 || currencies == nullptr) {
        return;
    }
    eng::Transform* list = page->transform();
    for (int i = 0; i < list->ChildCount(); ++i) {
        // Cells beyond the number of rows stay hidden, as the loop below reactivates only those it
        // fills.
        list->GetChild(i)->gameObject()->SetActive(false);
    }
    int position = 0;
    for (const CurrencyData& row : currencies->mDataList) {
        eng::GameObject* cell = position < list->ChildCount()
                                    ? list->GetChild(position)->gameObject()
                                    : eng::GameObject::Instantiate(list->GetChild(0)->gameObject(), list);
        ++position;
        if (eng::Image* image = cell->GetComponent<eng::Image>()) {
            AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
            image->SetSprite(atlases != nullptr ? atlases->GetSprite(Atlas::Atlas_UI_Dynamic, row._currency_image)
                                                : nullptr);
        }
        if (eng::Button* button = cell->GetComponent<eng::Button>()) {
            // Reused cells still carry the listener from the last opening; without this, one click
            // would run OnClick_Currency several times.
            button->onClick.RemoveAllListeners();
            // The lambda keeps a copy of the index and so doesn't depend on the table row staying
            // where it is.
            const int index = row._index;
            button->onClick.AddListener(eng::BindToLife(*this, [this, index] { OnClick_Currency(index); }));
        }
        cell->SetName("Btn_Currency_" + std::to_string(row._index));
        cell->SetActive(true);
    }
}

// Relies on the names given by ShowCurrencyPage, so it finds a filled cell only after that has
// run.
eng::GameObject* CheatWindow::CurrencyButton(int currencyIndex) const {
    eng::Transform* found = FindDescendant(obj_Rewards.Get() != nullptr ? obj_Rewards->transform() : nullptr,
                                           "Btn_Currency_" + std::to_string(currencyIndex));
    return found != nullptr ? found->gameObject() : nullptr;
}

void CheatWindow::OnClick_TimePage() {
    SetShown(obj_Time, true);
    SetShown(obj_Btns, false);
    RedrawClock();
}

void CheatWindow::OnClick_TimeBack() {
    SetShown(obj_Time, false);
    SetShown(obj_Btns, true);
}

void CheatWindow::OnClick_Hide() {
    Root().SetCheatWindow(false);
}

// ---- the clock page

void CheatWindow::RedrawClock() {
    if (eng::InputField* field = inputField_Time.Get()) {
        field->SetText(TimeSystem::GetCurTime().ToString(kTimeFormat));
    }
    // No real time gives second -1, so the next draw can't be skipped. This matters when the cheat
    // mark changes within the same second.
    lastTimeSecond = -1;
    DrawClockStatus();
}

void CheatWindow::DrawClockStatus() {
    const eng::DateTime now = TimeSystem::GetCurTime();
    const int64_t second = now.Ticks() / eng::TimeSpan::TicksPerSecond;
    if (second == lastTimeSecond) {
        return;
    }
    lastTimeSecond = second;
    if (eng::Text* status = text_CurTime.Get()) {
        // The text reads "current game time", followed by "cheat applied" or "real time".
        status->SetText("현재 게임 시간 : " + now.ToString(kTimeFormat) +
                        (TimeSystem::IsCheatTime() ? " (치트 적용중)" : " (실제 시간)"));
    }
}

// Text that doesn't match kTimeFormat leaves both the clock and the typed text alone, so it can be
// corrected.
void CheatWindow::OnClick_TimeApply() {
    const eng::InputField* field = inputField_Time.Get();
    eng::DateTime parsed;
    if (field == nullptr || !eng::DateTime::TryParseExact(Trimmed(field->text()), kTimeFormat, parsed)) {
        eng::Log::Warning("[CheatWindow] the clock field is not a time of the form " + std::string(kTimeFormat));
        return;
    }
    TimeSystem::SetCheatTime(parsed);
    RedrawClock();
}

// Steps from the current game time, not from the text in the field; the redraw replaces anything
// typed but not applied.
void CheatWindow::OnClick_TimeAddHour() {
    if (const std::optional<eng::DateTime> next = StepClock(TimeSystem::GetCurTime(), eng::TimeSpan::TicksPerHour)) {
        TimeSystem::SetCheatTime(*next);
    } else {
        eng::Log::Warning("[CheatWindow] an hour more is past the calendar's end; the clock stays");
    }
    RedrawClock();
}

void CheatWindow::OnClick_TimeAddDay() {
    if (const std::optional<eng::DateTime> next = StepClock(TimeSystem::GetCurTime(), eng::TimeSpan::TicksPerDay)) {
        TimeSystem::SetCheatTime(*next);
    } else {
        eng::Log::Warning("[CheatWindow] a day more is past the calendar's end; the clock stays");
    }
    RedrawClock();
}

void CheatWindow::OnClick_TimeReset() {
    TimeSystem::ResetCheatTime();
    RedrawClock();
}

// ---- the aim drag speed

float CheatWindow::CurrentAimDragSpeed() const {
    if (const InGameSniper* sniper = Root().InGameSystem().GetInGame<InGameSniper>()) {
        return sniper->aimDragSpeed;
    }
    return CheatAimDragSpeed;
}

// Writes both places, so the value is still there when no sniper stage is running.
void CheatWindow::StoreAimDragSpeed(float speed) {
    CheatAimDragSpeed = speed;
    if (InGameSniper* sniper = Root().InGameSystem().GetInGame<InGameSniper>()) {
        sniper->aimDragSpeed = speed;
    }
}

void CheatWindow::RedrawZoomDrag(float speed) {
    // Setting the slider can call its listener, which would store the value and redraw again. Both
    // handlers return at once while this flag is set.
    isZoomDragRedraw = true;
    if (eng::Slider* slider = slider_ZoomDrag.Get()) {
        slider->SetValue(speed);
    }
    if (eng::InputField* field = inputField_ZoomDrag.Get()) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, speed, std::chars_format::fixed, 2);
        // to_chars writes no terminating zero, so the string's end comes from result.ptr. Two
        // decimals are shown, so 1.256 appears as 1.26, while the stored speed keeps its full
        // precision.
        field->SetTextWithoutNotify(std::string(buffer, result.ptr));
    }
    isZoomDragRedraw = false;
}

void CheatWindow::OnZoomDragSliderChanged(float value) {
    if (isZoomDragRedraw) {
        return;
    }
    // The redraw after storing brings the text field in line with the slider.
    const float speed = std::clamp(value, ZOOM_DRAG_MIN, ZOOM_DRAG_MAX);
    StoreAimDragSpeed(speed);
    RedrawZoomDrag(speed);
}

void CheatWindow::OnZoomDragFieldEdited(const std::string& text) {
    if (isZoomDragRedraw) {
        return;
    }
    const std::optional<float> parsed = ParseFloat(text);
    if (!parsed) {
        const eng::Slider* slider = slider_ZoomDrag.Get();
        // Unreadable text stores nothing; the field goes back to the slider's value, or to the
        // minimum if there is no slider.
        RedrawZoomDrag(slider != nullptr ? slider->value() : ZOOM_DRAG_MIN);
        return;
    }
    // A number out of range is stored as the nearest limit, and the redraw shows that limit in
    // place of what was typed.
    const float speed = std::clamp(*parsed, ZOOM_DRAG_MIN, ZOOM_DRAG_MAX);
    StoreAimDragSpeed(speed);
    RedrawZoomDrag(speed);
}
