/*
 * Ties the signals raised by the seasonal rules and the user data to the stage methods that redraw
 * or play something. Awake subscribes once per stage, and each signal then goes through a check
 * that this stage is the one the running seasonal mode holds. The rules need no pointer to a
 * stage, and a stage that is loaded but not in use stays silent.
 */
#include "engine/core/BindToLife.h"
#include "engine/reactive/Subject.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/world/rules/InGameSystem.h"

namespace {

// Hears signal while stage lives; only the stage of the running seasonal mode answers.
template <class T, class F>
void Watch(InGameSeasonalStage& stage, eng::Subject<T>& signal, F answer) {
    signal
        .Subscribe(eng::BindToLife(stage,
                                   [&stage, answer](const T& value) {
                                       // Looked up at each signal and not once at subscription,
                                       // since the game root, the mode and the mode's stage can
                                       // all differ by the time a signal comes. Any of them
                                       // missing means the signal is ignored.
                                       GameRoot* root = GameRoot::Instance();
                                       InGameSeasonal* mode =
                                           root != nullptr ? root->InGameSystem().GetInGame<InGameSeasonal>() : nullptr;
                                       if (mode != nullptr && mode->stage.Get() == &stage) {
                                           answer(stage, value);
                                       }
                                   }))
        .AddTo(&stage);
}

} // namespace

void InGameSeasonalStage::Awake() {
    eng::Behaviour::Awake();
    // A stage template opened without a game (the tools' previews) has no rules to hear.
    if (GameRoot* root = GameRoot::Instance()) {
        WatchRules(*root);
    }
}

void InGameSeasonalStage::WatchRules(GameRoot& root) {
    SeasonalSystem& seasonal = root.SeasonalSystem();
    Watch(*this, seasonal.PackageDecosRedrawRequested,
          [](InGameSeasonalStage& stage, const eng::Unit&) { stage.RedrawPackageDecos(); });
    // One signal refreshes both, so an upgrade panel that is showing does not fall behind the
    // facilities.
    Watch(*this, seasonal.StageFacilitiesRedrawRequested, [](InGameSeasonalStage& stage, const eng::Unit&) {
        stage.RedrawFacilities();
        stage.RedrawUpgradeUI();
    });
    Watch(*this, seasonal.PackageOpenPlayRequested,
          [](InGameSeasonalStage& stage, const int& shopIdx) { stage.PlayPackageOpen(shopIdx); });
    Watch(*this, root.UserData().SeasonalManagersRedrawRequested,
          [](InGameSeasonalStage& stage, const eng::Unit&) { stage.RedrawManagers(); });
}
