// The main HUD's button actions and its throttled redraws (follower navigation, seasonal countdown).
#include "engine/base/Mathf.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/managers/screens/PageManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"
#include "game/platform/screens/PageCrossPromotion.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/UtilityInGame.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalClose.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/shop/screens/PageShop.h"
#include "game/sniper/screens/PopupSniperEnter.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/ChapterUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/FollowerCamp.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameMode.h"
#include "game/world/stage/PanelHelpers.h"

#include <cmath>
#include <string>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;
using Content = ConfigEnums::E_CONTENTS_OPEN;

// Kept as an int because the stage looks facilities up by number.
constexpr int kDungeon = static_cast<int>(FacilitySystem::FacilityType::Dungeon);
// Passed as the camera size by the clicks that have no size of their own; OnClick_Battle passes a
// real one instead.
constexpr float kKeepZoom = -1.f;
// The arrow turns only toward a camp at least a pixel away.
constexpr float kArrowMinSqr = 1.f;
// atan2 measures from the screen's right, so a target straight below gives -90 and this brings it
// to 0: the turn suits an arrow image that points down when unrotated.
constexpr float kArrowTurn = 90.f;

} // namespace

void HUDTotal::OnClick_Option() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupOption>();
}

// Sets the page up through the open callback and hands it the reward as a second, nested callback,
// so nothing is granted by the click itself.
void HUDTotal::OnClick_CrossPromotion() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PageCrossPromotion>([](PageCrossPromotion* page) {
        page->CurTab = PageCrossPromotion::CPTab::Tycoon;
        page->Set(
            PageCrossPromotion::APP_IDX::Pellorin,
            [] {
                // Looked up when the reward callback runs. Without tables the amount is 0, and the
                // effect and the log entry still go ahead with that 0.
                const Tables* tables = Tables::Instance();
                const int amount = tables != nullptr ? tables->GetDefineValue("crosspromotion_gem_reward", 0) : 0;
                // Granted by the fly-in's routine with the HUD flag off: the gem label changes when the gems land.
                UtilityInGame::PlayGoodsEffect({}, static_cast<int>(ConfigEnums::RewardType::Currency),
                                               static_cast<int>(CurrencyID::Cash), eng::BigInteger(amount), true, {},
                                               0.f, "", false, true, false, {}, true);
                // Logged as soon as the fly-in has been started, with the same amount, without
                // waiting for the gems to land.
                ProjectUtility::LogCash(LogCashPlaceType::Get_Crosspromotion, amount);
            },
            nullptr);
    });
}

// Asks the panel for its current state instead of keeping a flag, so the toggle stays right after
// other buttons have closed it.
void HUDTotal::OnClick_TaskMission() {
    ShowTaskMission(!IsTaskMissionOpen());
}

void HUDTotal::OnClick_TaskMissionClose() {
    ShowTaskMission(false);
}

void HUDTotal::OnClick_Shop() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PageShop>(
        [](PageShop* page) { page->SetOpenPage(PageShop::E_SHOP_PAGE::PACKAGE, false, false); });
    ShowTaskMission(false);
}

void HUDTotal::OnClick_Manager() {
    ShowTaskMission(false);
    GameRoot& root = Root();
    root.UISystem().OpenUI<PageManager>();
}

void HUDTotal::OnClick_Chapter() {
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    const ChapterUI* bubble = stage != nullptr ? stage->ChapterUI() : nullptr;
    // A bubble that is switched off gives the camera nothing to go to, so the click then does
    // nothing.
    if (bubble != nullptr && bubble->gameObject()->activeSelf()) {
        ProjectUtility::SetCameraFocus(bubble->transform()->Position(), kKeepZoom);
    }
}

void HUDTotal::OnClick_FollowerNavi() {
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    if (const FollowerCamp* camp = stage != nullptr ? stage->GetFollowerCamp() : nullptr) {
        // Uses the camp's own focus point, while RedrawFollowerNavi tests and aims at the camp's
        // transform position.
        ProjectUtility::SetCameraFocus(camp->GetFollowerCampPos(), kKeepZoom);
    }
}

void HUDTotal::OnClick_Battle() {
    GameRoot& root = Root();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    const Facility_Base* dungeon = stage != nullptr ? stage->GetFacility(kDungeon) : nullptr;
    // The battle entry hangs on the dungeon facility: without a stage, or before the dungeon is
    // open, neither the popup nor the camera move happens.
    if (dungeon == nullptr || !dungeon->IsOpen()) {
        return;
    }
    root.UISystem().OpenUI<PopupBattleEntry>();
    const BattleSystem& battles = root.BattleSystem();
    // The entry point is two-dimensional, so z is filled with 0, and the view takes the size the
    // battle system holds for this spot.
    ProjectUtility::SetCameraFocus({battles.Pos_BattleEntry.x, battles.Pos_BattleEntry.y, 0.f},
                                   battles.BattleEntryCameraSize);
}

void HUDTotal::OnClick_Sniper() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupSniperEnter>();
}

void HUDTotal::OnClick_Seasonal() {
    GameRoot& root = Root();
    // In the reward state the button leads to the closing popup, which needs SetInfo on opening;
    // every other state goes to the entry popup.
    if (root.SeasonalSystem().GetEntryState() == SeasonalSystem::E_ENTRY_STATE::REWARD) {
        root.UISystem().OpenUI<PopupSeasonalClose>([](PopupSeasonalClose* popup) { popup->SetInfo(); });
        return;
    }
    root.UISystem().OpenUI<PopupSeasonalEntry>();
}

void HUDTotal::OnClick_Pack_MergeInven() {
    GameRoot& root = Root();
    // The second callback below runs later, when the HUD may already be destroyed, so it holds a
    // Ref and checks it instead of capturing this.
    eng::Ref<HUDTotal> self(this);
    root.UISystem().OpenUI<PopupAdditionalBox_Purchase>(
        [](PopupAdditionalBox_Purchase* popup) { popup->SetLocation(InAppPurchaseLocation::hud); },
        [self] {
            GameRoot& r = Root();
            if (HUDTotal* hud = self.Get(); hud != nullptr) {
                // Works the button's visibility out afresh: it stays only while the merge
                // inventory is unlocked and not yet bought, so a purchase makes it disappear.
                panel::SetActive(hud->btn_Pack_MergeInven,
                                 r.ContentsOpenSystem().IsContentsOpen(Content::MERGE_INVENTORY) &&
                                     !r.MergeSystem().IsMergeInventoryBuy());
            }
        });
}

// ---- throttled redraws ----

void HUDTotal::RedrawSeasonalTime() {
    GameRoot& root = Root();
    const SeasonalSystem& seasonal = root.SeasonalSystem();
    eng::TimeSpan remaining = seasonal.GetActiveRemainTime();
    // With no active time left, the label counts down to the next start instead. If that is not
    // positive either, the label is hidden and its text left alone.
    if (remaining.Ticks() <= 0) {
        remaining = seasonal.GetNextStartRemainTime();
    }
    const bool shown = remaining.Ticks() > 0;
    panel::SetActive(obj_SeasonalTime, shown);
    if (eng::Text* text = text_SeasonalTime.Get(); text != nullptr && shown) {
        // The cast drops the fraction, so 59.9 seconds reads as 59, and in the last part-second
        // the label is still shown with a value of 0.
        text->SetText(ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(remaining.TotalSeconds())));
    }
}

void HUDTotal::RedrawFollowerNavi() {
    GameRoot& root = Root();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    const FollowerCamp* camp = stage != nullptr ? stage->GetFollowerCamp() : nullptr;
    // The button is hidden without a camp, while the recharge hint is unavailable and during merge
    // mode. The camp is tested first because its position is read right after.
    if (camp == nullptr || !root.FollowerCampSystem().IsFollowerRechargeNaviAvailable() ||
        root.MergeSystem().IsMergeMode.Value()) {
        panel::SetActive(btn_FollowerNavi, false);
        return;
    }
    const eng::Vector3 at = camp->transform()->Position();
    const bool offScreen = !ProjectUtility::IsWorldPosInCameraView(at, kFollowerNaviMargin);
    panel::SetActive(btn_FollowerNavi, offScreen);
    // The arrow is turned only while its button shows; an on-screen camp skips that work.
    if (offScreen) {
        RedrawFollowerNaviArrow(at);
    }
}

// Turns the arrow toward the target by comparing the two in screen pixels, since the arrow belongs
// to the UI and the target to the world, each seen through its own camera. Without the arrow or a
// world camera it keeps its last angle.
void HUDTotal::RedrawFollowerNaviArrow(eng::Vector3 target) {
    GameRoot& root = Root();
    eng::Transform* arrow = tr_FollowerNavi_Arrow.Get();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    const eng::Camera* worldCamera = mode != nullptr ? mode->MainCamera() : nullptr;
    if (arrow == nullptr || worldCamera == nullptr) {
        return;
    }
    const eng::Canvas* canvas = root.GetMainCanvas();
    // On an overlay canvas, UI positions are already screen pixels, so the conversion gets no
    // camera; in the other render modes it needs the one the canvas draws with.
    const eng::Camera* uiCamera =
        canvas != nullptr && canvas->EffectiveRenderMode() != eng::RenderMode::ScreenSpaceOverlay
            ? canvas->worldCamera.Get()
            : nullptr;
    const eng::Vector2 from = eng::RectTransformUtility::WorldToScreenPoint(uiCamera, arrow->Position());
    const eng::Vector3 to = worldCamera->WorldToScreenPoint(target);
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Compares squared lengths, which saves a square root. So close to the target the direction is
    // meaningless, and the arrow would jitter if it followed it.
    if (dx * dx + dy * dy < kArrowMinSqr) {
        return;
    }
    // A target straight to the right gives 0 + 90 = 90 degrees, one straight above gives 90 + 90 =
    // 180.
    arrow->SetLocalEulerAngles({0.f, 0.f, std::atan2(dy, dx) * eng::Mathf::Rad2Deg + kArrowTurn});
}
