#pragma once

#include "engine/base/BigInteger.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/OfflineSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace gametest {

// What the fakes below were asked, each call as "System.Method(arguments)", in call order.
using CallLog = std::vector<std::string>;

namespace detail {
inline std::string Args() {
    return {};
}
template <class First, class... Rest>
std::string Args(const First& first, const Rest&... rest) {
    std::string out;
    if constexpr (std::is_enum_v<First>) {
        out = std::to_string(static_cast<int>(first));
    } else if constexpr (std::is_same_v<First, eng::BigInteger>) {
        out = first.ToString();
    } else if constexpr (std::is_convertible_v<First, std::string>) {
        out = first;
    } else {
        out = std::to_string(first);
    }
    return sizeof...(rest) == 0 ? out : out + "," + Args(rest...);
}
} // namespace detail

// Stand-ins for the systems the reward entry hands rewards to while those systems are not built: each writes
// its call into the shared log and otherwise behaves as the skeleton does.
class RecordingFacilitySystem final : public FacilitySystem {
public:
    explicit RecordingFacilitySystem(CallLog& log) : log_(log) {}
    void RedrawAllFacilityUIArrow() override { log_.push_back("Facility.RedrawAllFacilityUIArrow()"); }

private:
    CallLog& log_;
};

class RecordingPiggyBankSystem final : public PiggyBankSystem {
public:
    explicit RecordingPiggyBankSystem(CallLog& log) : log_(log) {}
    void AddPiggyBankGemUsed(int value) override {
        log_.push_back("Piggy.AddPiggyBankGemUsed(" + detail::Args(value) + ")");
    }

private:
    CallLog& log_;
};

class RecordingMergeSystem final : public MergeSystem {
public:
    explicit RecordingMergeSystem(CallLog& log) : log_(log) {}
    // The answer of IsRewardMergeItem.
    bool rewardMergeItem = false;

    bool IsRewardMergeItem(int itemIdx) override {
        log_.push_back("Merge.IsRewardMergeItem(" + detail::Args(itemIdx) + ")");
        return rewardMergeItem;
    }
    void AddRewardIdx(int rewardIdx) override { log_.push_back("Merge.AddRewardIdx(" + detail::Args(rewardIdx) + ")"); }
    void AddRewardItemIdx(int rewardIdx) override {
        log_.push_back("Merge.AddRewardItemIdx(" + detail::Args(rewardIdx) + ")");
    }
    void RedrawRewardUI() override { log_.push_back("Merge.RedrawRewardUI()"); }

private:
    CallLog& log_;
};

class RecordingManagerSystem final : public ManagerSystem {
public:
    explicit RecordingManagerSystem(CallLog& log) : log_(log) {}
    void AddExp(int managerIdx, int exp) override {
        log_.push_back("Manager.AddExp(" + detail::Args(managerIdx, exp) + ")");
    }

private:
    CallLog& log_;
};

class RecordingNotificationSystem final : public GameNotificationSystem {
public:
    explicit RecordingNotificationSystem(CallLog& log) : log_(log) {}
    void UpdateNotification(NotificationCategory category, int idx = -1) override {
        log_.push_back("Badge.UpdateNotification(" + detail::Args(category, idx) + ")");
        // The badges still follow, so tests can read the entries as well as the calls.
        GameNotificationSystem::UpdateNotification(category, idx);
    }

private:
    CallLog& log_;
};

class RecordingOfflineSystem final : public OfflineSystem {
public:
    explicit RecordingOfflineSystem(CallLog& log) : log_(log) {}
    void SetSkipTimeReward(int time, eng::Transform* tr_aniTarget) override {
        log_.push_back("Offline.SetSkipTimeReward(" + detail::Args(time) +
                       (tr_aniTarget != nullptr ? ",target)" : ",none)"));
    }

private:
    CallLog& log_;
};

// The recording systems in place of every reward sink of root, all writing into log. The ones it puts in
// place stay reachable through the root's accessors; the merge one is handed back so a test
// can set their answers.
struct RecordingRewardSinks {
    RecordingMergeSystem* merge = nullptr;
};
inline RecordingRewardSinks InstallRecordingRewardSinks(GameRoot& root, CallLog& log) {
    RecordingRewardSinks out;
    auto merge = std::make_unique<RecordingMergeSystem>(log);
    out.merge = merge.get();
    root.ReplaceSystem<MergeSystem>(std::move(merge));
    root.ReplaceSystem<FacilitySystem>(std::make_unique<RecordingFacilitySystem>(log));
    root.ReplaceSystem<PiggyBankSystem>(std::make_unique<RecordingPiggyBankSystem>(log));
    root.ReplaceSystem<ManagerSystem>(std::make_unique<RecordingManagerSystem>(log));
    root.ReplaceSystem<GameNotificationSystem>(std::make_unique<RecordingNotificationSystem>(log));
    root.ReplaceSystem<OfflineSystem>(std::make_unique<RecordingOfflineSystem>(log));
    return out;
}

} // namespace gametest
