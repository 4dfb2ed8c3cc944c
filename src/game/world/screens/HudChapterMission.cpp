/*
 * Draws the chapter strip: the chapter title, a gauge with one segment per mission, the rows of
 * offered missions and the button that completes the chapter. Progress is read from MissionSystem
 * on each redraw and not stored here. InitMission decides whether the strip shows, redraws it and
 * then runs the first-mission guide. A cleared mission comes back through the callback given to
 * its row, which redraws rows and gauge and flashes the newest segment. Segments and flash images
 * are copied from the first in their list when more are needed, and the copies are kept for reuse.
 */
#include "game/world/screens/HudChapterMission.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/screens/ChapterMission.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/PanelHelpers.h"

#include <cstddef>

namespace {

constexpr int kGate = static_cast<int>(FacilitySystem::FacilityType::Gate);
constexpr int kTutorialFirst = 1;
constexpr float kFadeSeconds = 0.3f;
constexpr float kClearEffectAlpha = 0.6f;
constexpr float kClearEffectSeconds = 0.6f;

// Returns null for a missing table as well as for an unknown chapter; RedrawMissionItems relies on
// the latter to recognise the last chapter.
const Chapter_InfoData* ChapterRow(int chapter) {
    const Tables* tables = Tables::Instance();
    const Table<Chapter_InfoData>* table = tables != nullptr ? tables->GetTable<Chapter_InfoData>() : nullptr;
    return table != nullptr ? table->GetData(chapter) : nullptr;
}

eng::Sprite* HudSprite(const char* name) {
    return AtlasManager::HasInstance() ? AtlasManager::Instance()->GetSprite(Atlas::Atlas_UI_HUD, name) : nullptr;
}

// Only showing is animated. Hiding sets alpha to 0 at once, which also lets the next show fade in
// from nothing.
void Fade(eng::GameObject* object, bool show) {
    eng::CanvasGroup* group = object != nullptr ? object->GetComponent<eng::CanvasGroup>() : nullptr;
    if (group == nullptr) {
        return;
    }
    // A fade still running would keep raising the alpha after a hide, so it is stopped in both
    // cases.
    eng::DOKill(group);
    if (show) {
        eng::DOFade(group, 1.f, kFadeSeconds).SetTarget(group);
    } else {
        group->alpha = 0.f;
    }
}

// A copy of the list's first image under the same parent, appended to the list.
eng::Image* AppendCopy(std::vector<eng::Ref<eng::Image>>& list) {
    // The first image serves as the template, so an empty list, or one whose first image is gone,
    // cannot grow and yields null.
    eng::Image* first = list.empty() ? nullptr : list.front().Get();
    if (first == nullptr) {
        return nullptr;
    }
    eng::GameObject* copy = eng::GameObject::Instantiate(first->gameObject(), first->transform()->Parent());
    eng::Image* image = copy->GetComponent<eng::Image>();
    // The copy carries over whatever state the template had at that moment, so callers set the
    // sprite or colour and the active state themselves.
    list.emplace_back(image);
    return image;
}

} // namespace

void HudChapterMission::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_ChapterGauge", obj_ChapterGauge);
    f.Field("obj_MissionList", obj_MissionList);
    f.Field("text_Chapter", text_Chapter);
    f.Field("parent_GaugeEff", parent_GaugeEff);
    f.Field("list_GaugeImages", list_GaugeImages);
    f.Field("list_MissionClear_GaugeEff", list_MissionClear_GaugeEff);
    f.Field("list_MissionItems", list_MissionItems);
    f.Field("btn_ChapterComplete", btn_ChapterComplete);
}

void HudChapterMission::Awake() {
    panel::Listen(btn_ChapterComplete, this, &HudChapterMission::OnClick_ChapterComplete);
    GameRoot& root = Root();
    // Puts the strip on the list for language changes; OnDestroy takes it off again so that no
    // destroyed strip stays registered.
    root.UISystem().AddLocalizeRefresh(this);
}

void HudChapterMission::OnDestroy() {
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
}

void HudChapterMission::InitMission() {
    GameRoot& root = Root();
    // At gate level 1 the strip is hidden, from level 2 it shows; the review flag shows it at any
    // level. This comes before the guide, which needs an active first row to point at.
    SetActilveMission(root.FacilitySystem().GetFacility_Level(kGate) > 1 || root.IsIOS_IAP_Review);
    RedrawInfo();
    RefreshChapterMissionGuide();
}

void HudChapterMission::SetActilveMission(bool isActive) {
    for (eng::GameObject* part : {obj_ChapterGauge.Get(), obj_MissionList.Get()}) {
        panel::SetActive(part, isActive);
        Fade(part, isActive);
    }
}

void HudChapterMission::RefreshText() {
    if (eng::Text* text = text_Chapter.Get()) {
        GameRoot& root = Root();
        text->SetText(ProjectUtility::GetLocalFormat("str_chapter", root.MissionSystem().GetChapter()));
    }
}

void HudChapterMission::RedrawInfo() {
    RefreshText();
    // RedrawGauge only switches on the segments it needs. Going from a chapter with 5 missions to
    // one with 3, the last two would stay visible without this.
    for (const eng::Ref<eng::Image>& segment : list_GaugeImages) {
        panel::SetActive(segment, false);
    }
    RedrawMissionItems();
    RedrawGauge();
}

void HudChapterMission::RedrawMissionItems() {
    GameRoot& root = Root();
    // Rows beyond the end of the offer are not touched again below: with 2 missions on offer and 3
    // rows, the third stays hidden.
    for (const eng::Ref<ChapterMission>& row : list_MissionItems) {
        panel::SetActive(row, false);
    }
    MissionSystem& missions = root.MissionSystem();
    eng::Ref<HudChapterMission> self(this);
    // Walks a copy, so a change to the system's list while rows are being set up cannot upset the
    // loop.
    const std::vector<int> offer = missions.list_PlayMissionIdxs;
    for (std::size_t n = 0; n < offer.size() && n < list_MissionItems.size(); ++n) {
        if (ChapterMission* row = list_MissionItems[n].Get()) {
            // The row keeps this callback, so it holds a Ref to the strip and does nothing once
            // the strip is gone.
            row->SetInfo(offer[n], [self] {
                if (HudChapterMission* strip = self.Get()) {
                    strip->OnMissionClear();
                }
            });
        }
    }
    const int chapter = missions.GetChapter();
    const Chapter_InfoData* row = ChapterRow(chapter);
    // Needs enough clears and a following chapter. With a mission count of 5, the fifth clear
    // brings the button up, except in the last chapter, where the next row is null.
    panel::SetActive(btn_ChapterComplete, row != nullptr && missions.GetClearCount() >= row->_mission_count &&
                                              ChapterRow(chapter + 1) != nullptr);
}

void HudChapterMission::RedrawGauge() {
    GameRoot& root = Root();
    const Chapter_InfoData* row = ChapterRow(root.MissionSystem().GetChapter());
    if (row == nullptr) {
        return;
    }
    const int cleared = root.MissionSystem().GetClearCount();
    eng::Sprite* done = HudSprite("HUD_Progress_Gauge_Top");
    eng::Sprite* open = HudSprite("HUD_Progress_Gauge_Top_Disable");
    for (int n = 0; n < row->_mission_count; ++n) {
        // The index rises by one, so each step past the end of the list needs exactly one copy,
        // which lands at that index.
        eng::Image* segment = static_cast<std::size_t>(n) < list_GaugeImages.size()
                                  ? list_GaugeImages[static_cast<std::size_t>(n)].Get()
                                  : AppendCopy(list_GaugeImages);
        if (segment == nullptr) {
            return;
        }
        // With 2 of 5 cleared, segments 0 and 1 get the done sprite and 2 to 4 the open one.
        segment->SetSprite(n < cleared ? done : open);
        panel::SetActive(segment->gameObject(), true);
    }
}

void HudChapterMission::OnMissionClear() {
    RedrawMissionItems();
    // Runs before the lookup below because it may add the very segment that is to flash.
    RedrawGauge();
    GameRoot& root = Root();
    // The newest cleared segment is the last done one: 3 clears give index 2. A count of 0 gives
    // -1 and is turned away by the check.
    const int segmentIdx = root.MissionSystem().GetClearCount() - 1;
    if (segmentIdx < 0 || static_cast<std::size_t>(segmentIdx) >= list_GaugeImages.size()) {
        return;
    }
    eng::Image* segment = list_GaugeImages[static_cast<std::size_t>(segmentIdx)].Get();
    eng::Image* effect = TakeClearEffect();
    if (segment == nullptr || effect == nullptr) {
        return;
    }
    auto* from = dynamic_cast<eng::RectTransform*>(segment->transform());
    auto* to = dynamic_cast<eng::RectTransform*>(effect->transform());
    if (from != nullptr && to != nullptr) {
        // Lays the flash exactly over the segment. It is a separate image with its own size and
        // place, and may last have been used on another segment.
        to->SetSizeDelta(from->rect().Size());
        to->SetPosition(from->Position());
    }
    effect->transform()->SetLocalScale({1.f, 1.f, 1.f});
    eng::Color white = eng::Color::White();
    // A reused image ended its last flash at alpha 0, so the colour is set again before each one.
    white.a = kClearEffectAlpha;
    effect->color = white;
    panel::SetActive(effect->gameObject(), true);
    // The flash fades out and gives its image back to the pool.
    eng::DOKill(effect);
    // The completion runs after this method has returned, so it holds a Ref to the image and not
    // the bare pointer.
    eng::Ref<eng::Image> ref(effect);
    eng::DOFade(effect, 0.f, kClearEffectSeconds).SetTarget(effect).OnComplete([ref] { panel::SetActive(ref, false); });
}

// An inactive image counts as free, which is why the flash switches its image off when it ends. If
// all are busy, as with quick clears in a row, the pool grows by a copy.
eng::Image* HudChapterMission::TakeClearEffect() {
    for (const eng::Ref<eng::Image>& effect : list_MissionClear_GaugeEff) {
        if (eng::Image* image = effect.Get(); image != nullptr && !image->gameObject()->activeSelf()) {
            return image;
        }
    }
    return AppendCopy(list_MissionClear_GaugeEff);
}

// Has three outcomes: once the guide is recorded as done, the pointer is hidden and the stage
// refreshes its sawmill guide; before the first tutorial is cleared or the gate passes level 1,
// the pointer is only hidden; otherwise it goes over the first mission row and the lord speaks.
void HudChapterMission::RefreshChapterMissionGuide() {
    GameRoot& root = Root();
    HUDTotal* hud = root.UISystem().GetUI<HUDTotal>();
    if (hud == nullptr) {
        return;
    }
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    if (root.UserData().GetRecordValue(ConfigEnums::RecordKeys::Tutorial_ChapterMission_Guide) > 0) {
        hud->ShowTutorialGuide(false, {});
        if (stage != nullptr) {
            stage->RefreshSawmillGuide();
        }
        return;
    }
    if (!root.TutorialSystem().IsClearTuto(kTutorialFirst) || root.FacilitySystem().GetFacility_Level(kGate) <= 1) {
        hud->ShowTutorialGuide(false, {});
        return;
    }
    ChapterMission* first = list_MissionItems.empty() ? nullptr : list_MissionItems.front().Get();
    // With no visible row to point at, the pointer is left as it is, neither shown nor hidden.
    if (first == nullptr || !first->gameObject()->activeInHierarchy()) {
        return;
    }
    if (auto* parent = dynamic_cast<eng::RectTransform*>(first->transform()->Parent())) {
        // Rows just switched on may not have been laid out yet; rebuilding now gives the pointer
        // the row's settled position.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    }
    hud->ShowTutorialGuideOver(first->transform());
    InGameBase* world = ProjectUtility::GetIngameBase();
    if (InGameLord* lord = world != nullptr ? world->GetLord() : nullptr) {
        lord->ShowSpeechBubble("str_tutorial_1_10");
    }
}

void HudChapterMission::HideChapterMissionGuide() {
    GameRoot& root = Root();
    HUDTotal* hud = root.UISystem().GetUI<HUDTotal>();
    // Without a HUD nothing is recorded, so the guide can still appear later.
    if (hud == nullptr) {
        return;
    }
    hud->ShowTutorialGuide(false, {});
    // Marks the guide as done for good: from now on RefreshChapterMissionGuide takes its first
    // branch. It is set before the sawmill guide is refreshed, matching that branch, which also
    // refreshes it only with the record set.
    root.UserData().SetRecordValue(ConfigEnums::RecordKeys::Tutorial_ChapterMission_Guide, 1);
    if (InGameBaseStage* stage = ProjectUtility::GetIngameStage()) {
        stage->RefreshSawmillGuide();
    }
}

void HudChapterMission::OnClick_ChapterComplete() {
    GameRoot& root = Root();
    // Must come before the redraw, which reads chapter, offer and clear count back from the
    // mission system.
    root.MissionSystem().ChapterComplete();
    RedrawInfo();
}
