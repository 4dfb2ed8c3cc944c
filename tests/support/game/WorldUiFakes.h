#pragma once

#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/shop/PiggyBankSystem.h"
#include "game/shop/ShopSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "sdk/AdNetwork.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace gametest {

// An ad network whose answers the test scripts: each rewarded ad takes the next answer (false when none is
// left). With hold set, answers wait until Deliver, as an ad the player is still watching.
class ScriptedAdNetwork final : public sdk::AdNetwork {
public:
    std::deque<bool> answers;
    bool hold = false;
    // The rewarded ad types asked for, and the interstitial types shown, in order.
    std::vector<int> rewardedAsked;
    std::vector<int> interstitialsShown;

    void ShowRewarded(int adType, std::function<void(bool)> onDone) override {
        rewardedAsked.push_back(adType);
        bool answer = false;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        if (hold) {
            pending_.emplace_back(std::move(onDone), answer);
            return;
        }
        if (onDone) {
            onDone(answer);
        }
    }
    void ShowInterstitial(int interType, std::function<void()> onClosed) override {
        interstitialsShown.push_back(interType);
        if (onClosed) {
            onClosed();
        }
    }
    // Answers every held ad.
    void Deliver() {
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& [done, answer] : pending) {
            if (done) {
                done(answer);
            }
        }
    }
    size_t Pending() const { return pending_.size(); }

private:
    std::vector<std::pair<std::function<void(bool)>, bool>> pending_;
};

// A store that sells every row: the purchase is recorded as the player data records one, then onSuccess.
class SellingShopSystem final : public ShopSystem {
public:
    std::vector<int> bought;
    void InappPurchase(const std::string& productId, int shopIdx, InAppPurchaseLocation /*location*/,
                       std::function<void()> onSuccess, std::function<void()> /*onFailed*/) override {
        bought.push_back(shopIdx);
        if (GameRoot* root = GameRoot::Instance()) {
            root->UserData().AddInappBuy(productId, 1);
        }
        if (onSuccess) {
            onSuccess();
        }
    }
};

// The piggy bank writing down what progress fills it with (it reads its fill amounts as the real one does).
class RecordingPiggyBank final : public PiggyBankSystem {
public:
    struct Fill {
        int value = 0;
        bool fromButton = false;
    };
    std::vector<Fill> fills;
    void AddPiggyBankValue(int value, std::optional<eng::Vector3> startPos) override {
        fills.push_back({value, startPos.has_value()});
    }
    int Total() const {
        int sum = 0;
        for (const Fill& f : fills) {
            sum += f.value;
        }
        return sum;
    }
};

// The tutorial service writing down the tutorials it was asked to start, and keeping the validity test of
// each one asked for when the screens allow.
class RecordingTutorialSystem final : public TutorialSystem {
public:
    std::vector<int> started;
    std::vector<std::pair<int, std::function<bool()>>> ready;
    void StartTutorial(int key, std::function<void()> cb, bool /*isForce*/) override {
        started.push_back(key);
        if (cb) {
            cb();
        }
    }
    void StartTutorialReady(int key, std::function<bool()> isValid) override {
        ready.emplace_back(key, std::move(isValid));
    }
};

} // namespace gametest
