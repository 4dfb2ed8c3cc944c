#include "game/tutorial/screens/TutorialMap.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/tutorial/screens/TutorialEntity.h"

namespace {

// Depth first, a parent before its children, siblings in order; inactive objects too.
void Collect(eng::Transform* t, std::deque<eng::Ref<TutorialEntity>>& out) {
    for (TutorialEntity* step : t->gameObject()->GetComponents<TutorialEntity>()) {
        out.emplace_back(step);
    }
    for (int i = 0; i < t->ChildCount(); ++i) {
        Collect(t->GetChild(i), out);
    }
}

void SetListActive(TutorialEntity* step, bool active) {
    if (step == nullptr) {
        return;
    }
    for (const eng::Ref<eng::GameObject>& obj : step->activeList) {
        if (obj.Get() != nullptr) {
            obj->SetActive(active);
        }
    }
}

} // namespace

void TutorialMap::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("skipBtn", skipBtn);
}

void TutorialMap::Awake() {
    if (skipBtn.Get() != nullptr) {
        skipBtn->onClick.AddListener(eng::BindToLife(*this, [this] { OnClickSkip(); }));
    }
    if (eng::Transform* lock = transform()->Find("TouchLock")) {
        touchLockObj = lock->gameObject();
    }
}

// The player may open Settings while a step leaves the HUD free; it then covers the scenario (dim, text,
// Skip and all) until it closes, so the scenario's canvas goes just under it and ignores the taps meant
// for it.
void TutorialMap::LateUpdate() {
    if (canvas_.Get() == nullptr) {
        // Read once the template stands whole: its canvas and the order it was made with.
        canvas_ = GetComponent<eng::Canvas>();
        if (canvas_.Get() == nullptr) {
            return;
        }
        ownOrder_ = canvas_->sortingOrder;
    }
    GameRoot& root = Root();
    eng::Canvas* canvas = canvas_.Get();
    UISystem& ui = root.UISystem();
    const UIBase* option = ui.isOpenUI<PopupOption>() ? ui.GetUI<PopupOption>() : nullptr;
    covered_ = option != nullptr && option->SortingOrder() <= ownOrder_;
    root.TutorialSystem().SetScenarioCovered(gameObject(), covered_);
    const int order = covered_ ? option->SortingOrder() - 1 : ownOrder_;
    if (canvas->sortingOrder != order) {
        canvas->sortingOrder = order;
    }
}

bool TutorialMap::StartMap() {
    scenario.clear();
    Collect(transform(), scenario);
    scenarioSize = scenarioCurSize = static_cast<int>(scenario.size());
    if (skipBtn.Get() != nullptr) {
        skipBtn->gameObject()->SetActive(false);
    }
    if (scenario.empty()) {
        return false;
    }
    runCoroutine = StartCoroutine(Run());
    return true;
}

void TutorialMap::SyncTouchLock() {
    GameRoot& root = Root();
    root.TutorialSystem().SetTouchLocked(touchLockObj.Get() != nullptr && touchLockObj->activeSelf());
}

void TutorialMap::Begin(TutorialEntity* step) {
    curEntity = step;
    if (step == nullptr) {
        return;
    }
    step->gameObject()->SetActive(true);
    step->StartEntity();
    SyncTouchLock();
}

void TutorialMap::SendFinished() {
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    args.emplace_back("idx", tutoNum);
    args.emplace_back("sequence", scenarioSize - scenarioCurSize);
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_tutorial", args);
}

eng::Routine TutorialMap::Run() {
    eng::Ref<TutorialEntity> first = scenario.front();
    scenario.pop_front();
    Begin(first.Get());
    for (;;) {
        // A step that went away (destroyed from outside) counts as finished rather than holding the scenario.
        while (curEntity.Get() != nullptr && !curEntity->Complete()) {
            co_await eng::NextFrame();
        }
        --scenarioCurSize;
        SendFinished();
        if (scenario.empty()) {
            runCoroutine = {};
            // After the steps' waits the root may be gone at shutdown.
            if (GameRoot* root = GameRoot::Instance()) {
                root->TutorialSystem().EndTuto();
            }
            co_return;
        }
        eng::Ref<TutorialEntity> finished = curEntity;
        eng::Ref<TutorialEntity> next = scenario.front();
        scenario.pop_front();
        SetListActive(finished.Get(), false);
        SetListActive(next.Get(), true);
        if (finished.Get() != nullptr) {
            eng::Object::Destroy(finished->gameObject());
        }
        Begin(next.Get());
    }
}

void TutorialMap::OnClickSkip() {
    if (skipAction) {
        skipAction();
    }
    if (runCoroutine) {
        StopCoroutine(runCoroutine);
        runCoroutine = {};
    }
    if (tutoNum == TutorialSystem::Tutorial_Start) {
        for (const eng::Ref<TutorialEntity>& step : scenario) {
            if (step.Get() != nullptr) {
                step->Done();
            }
        }
    }
    // After the steps' waits the root may be gone at shutdown.
    if (GameRoot* root = GameRoot::Instance()) {
        root->TutorialSystem().EndTuto();
    }
}
