#include "SeasonalStageTestSupport.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace seasonaltest;

// The season's rules only announce what the seasonal stage should redraw: the stage hears them while it lives,
// and once it is gone nothing listens and the rules go on without it.
class SeasonalStageWatchTest : public StageFixture {
protected:
    struct Signal {
        std::string name;
        std::function<bool()> heard;
    };
    std::vector<Signal> Signals() {
        SeasonalSystem& s = Seasons();
        UserDataSystem& d = Data();
        return {
            {"package decorations", [&s] { return s.PackageDecosRedrawRequested.HasObservers(); }},
            {"facilities", [&s] { return s.StageFacilitiesRedrawRequested.HasObservers(); }},
            {"package opening", [&s] { return s.PackageOpenPlayRequested.HasObservers(); }},
            {"managers", [&d] { return d.SeasonalManagersRedrawRequested.HasObservers(); }},
        };
    }
};

TEST_F(SeasonalStageWatchTest, TheStageHearsTheSeasonsSignalsWhileItLivesAndNoneOnceItIsGone) {
    MakeStage(2, 1, false, false)->Set();
    for (const Signal& signal : Signals()) {
        EXPECT_TRUE(signal.heard()) << signal.name;
    }
    eng::Object::Destroy(stage->gameObject());
    stage = nullptr;
    Step(2);
    for (const Signal& signal : Signals()) {
        EXPECT_FALSE(signal.heard()) << signal.name;
    }
    // What used to reach into the stage now runs with nobody to hear it.
    Seasons().ActivatePackage(SeasonalSystem::SEASONAL_PACKAGE_START);
    Seasons().PlayPackageOpen(SeasonalSystem::SEASONAL_PACKAGE_START);
    Data().SetReward(ConfigEnums::RewardType::SeasonalManager, 1, 1, false);
    Step(2);
}

} // namespace
