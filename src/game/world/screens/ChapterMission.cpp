/*
 * Shows one chapter mission as a row and, on a completing press, trades the held currency for a
 * cleared mission. SetInfo finds the table row for the current chapter, subscribes to its currency
 * and draws; later currency reports call Redraw, which picks the navigate or the complete face.
 * OnClick_Complete reads the amount again before it clears anything. _missionInfo is the state
 * they share: it points into the table, is not owned here, and is null while the row is empty,
 * which makes the other methods return early.
 */
#include "game/world/screens/ChapterMission.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"
#include "game/world/stage/PanelHelpers.h"

#include <string>
#include <utility>

namespace {

// The HUD is looked up at each call, so no pointer to it is kept; callers must expect null when
// there is no HUD or it has no strip.
HudChapterMission* Strip() {
    GameRoot& root = Root();
    HUDTotal* hud = root.UISystem().GetUI<HUDTotal>();
    return hud != nullptr ? hud->hud_ChapterMission.Get() : nullptr;
}

void SetText(const eng::Ref<eng::Text>& text, std::string value) {
    // An unchanged text is not set again, so repeated currency reports leave the label alone.
    if (eng::Text* t = text.Get(); t != nullptr && t->text() != value) {
        t->SetText(std::move(value));
    }
}

} // namespace

void ChapterMission::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Navigate", btn_Navigate);
    f.Field("img_NaviIcon", img_NaviIcon);
    f.Field("text_NaviValue", text_NaviValue);
    f.Field("slider_Navi", slider_Navi);
    f.Field("btn_Complete", btn_Complete);
    f.Field("img_CompleteIcon", img_CompleteIcon);
    f.Field("text_CompleteValue", text_CompleteValue);
}

// The buttons are wired here and not in SetInfo, so refilling the row leaves their listeners as
// they are.
void ChapterMission::Awake() {
    panel::Listen(btn_Navigate, this, &ChapterMission::OnClick_Navigate);
    panel::Listen(btn_Complete, this, &ChapterMission::OnClick_Complete);
}

void ChapterMission::OnDestroy() {
    disposable.Clear();
}

void ChapterMission::SetInfo(int missionIdx, std::function<void()> onMissionClear) {
    _onMissionClear = std::move(onMissionClear);
    // The old mission and its subscription go before the lookup, so a failed lookup leaves an
    // empty row and not one that still acts on the former mission.
    _missionInfo = nullptr;
    disposable.Clear();
    GameRoot& root = Root();
    const Tables* tables = Tables::Instance();
    const Table<Chapter_MissionData>* table = tables != nullptr ? tables->GetTable<Chapter_MissionData>() : nullptr;
    const Chapter_MissionData* row =
        table != nullptr ? table->GetData(root.MissionSystem().GetChapter(), missionIdx) : nullptr;
    if (row == nullptr) {
        return;
    }
    _missionInfo = row;
    panel::SetActive(gameObject(), true);
    SubscribeCurrency();
    // Drawn directly, so the first picture does not depend on a currency report arriving.
    Redraw();
}

void ChapterMission::SubscribeCurrency() {
    disposable.Clear();
    if (_missionInfo == nullptr) {
        return;
    }
    // The callback holds a reference it can test, not a bare this, so a report that comes after
    // the row is gone does nothing.
    eng::Ref<ChapterMission> self(this);
    panel::SubscribeCurrency(
        _missionInfo->_clear_need_currency_idx,
        [self] {
            if (ChapterMission* row = self.Get()) {
                row->Redraw();
            }
        },
        disposable, false);
}

void ChapterMission::Redraw() {
    GameRoot& root = Root();
    if (_missionInfo == nullptr) {
        return;
    }
    const int currency = _missionInfo->_clear_need_currency_idx;
    const eng::BigInteger have = root.MissionSystem().GetMissionValue(currency);
    const eng::BigInteger& need = _missionInfo->_clear_need_currency_value;
    eng::Sprite* icon = ProjectUtility::GetCurrencyIcon(currency);
    // Both faces are filled on each redraw though only one shows, so switching between them needs
    // no further work.
    for (const eng::Ref<eng::Image>* image : {&img_NaviIcon, &img_CompleteIcon}) {
        if (eng::Image* i = image->Get()) {
            i->SetSprite(icon);
        }
    }
    SetText(text_NaviValue, VsUtility::CalculateMoneyToStringKMBT(have, true) + "/" +
                                VsUtility::CalculateMoneyToStringKMBT(need, true));
    SetText(text_CompleteValue, VsUtility::CalculateMoneyToStringKMBT(need, true));
    // Holding exactly the cost is enough: 500 of 500 shows the complete face.
    const bool enough = have >= need;
    panel::SetActive(btn_Navigate, !enough);
    panel::SetActive(btn_Complete, enough);
    // Holding 450 of 1200 gives 45000 / 1200 = 37 in whole numbers, so the bar stands at 0.37.
    // Dividing before multiplying would give 0 for any amount below the cost.
    if (eng::Slider* slider = slider_Navi.Get()) {
        // Whole percent steps, as the big-integer division gives them; a cost of 0 (or less) is a full bar.
        const float value = need > eng::BigInteger(0)
                                ? static_cast<float>((have * eng::BigInteger(100) / need).ToInt32()) / 100.f
                                : 1.f;
        slider->SetValue(value);
    }
}

void ChapterMission::OnClick_Navigate() {
    GameRoot& root = Root();
    if (_missionInfo == nullptr) {
        return;
    }
    if (HudChapterMission* strip = Strip()) {
        strip->HideChapterMissionGuide();
    }
    root.MissionSystem().NavigateMission(_missionInfo->_idx);
    panel::PlaySound("btn");
}

void ChapterMission::OnClick_Complete() {
    GameRoot& root = Root();
    if (_missionInfo == nullptr) {
        return;
    }
    // The row may be refilled (or its table row reloaded) by what follows: keep what it needs.
    const int idx = _missionInfo->_idx;
    const int currency = _missionInfo->_clear_need_currency_idx;
    const eng::BigInteger need = _missionInfo->_clear_need_currency_value;
    MissionSystem& missions = root.MissionSystem();
    // Read before the guide is hidden and before any navigation, so the choice below rests on the
    // record as it stood at the press.
    const bool guided = root.UserData().GetRecordValue(ConfigEnums::RecordKeys::Tutorial_ChapterMission_Guide) > 0;
    if (HudChapterMission* strip = Strip()) {
        strip->HideChapterMissionGuide();
    }
    // Navigating does not end the press: if the cost is held, the same press goes on to clear the
    // mission.
    if (!guided) {
        // The first press shows where the currency is made.
        missions.NavigateMission(idx);
    }
    // The face may stem from an earlier redraw, so the amount is compared afresh before the cost
    // is paid.
    if (missions.GetMissionValue(currency) < need) {
        panel::PlaySound("btn");
        return;
    }
    // Taken before the clear, so the event below names the chapter the mission belonged to even if
    // clearing it changes the current one.
    const int chapter = missions.GetChapter();
    if (!missions.MissionClear(idx)) {
        // Nothing was cleared: no celebration, no effect on a segment that did not fill.
        panel::PlaySound("btn");
        return;
    }
    PiggyBankSystem& piggy = root.PiggyBankSystem();
    const eng::Button* button = btn_Complete.Get();
    piggy.AddPiggyBankValue(piggy.piggy_bank_gem_used_03,
                            button != nullptr ? button->transform()->Position() : transform()->Position());
    // A copy: the callback redraws the strip, which may refill this row.
    if (std::function<void()> onClear = _onMissionClear) {
        onClear();
    }
    panel::PlaySound("mission_clear");
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    // Chapter and mission travel in one value: mission 4 of chapter 2 is sent as "2,4".
    params.emplace_back("idx", std::to_string(chapter) + "," + std::to_string(idx));
    params.emplace_back("type", root.ShopPackageSystem().GetChapterClearType(chapter));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_chapter_clear", params);
}
