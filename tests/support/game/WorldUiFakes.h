#pragma once

#include "game/ads/rules/VsAdxProp.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "sdk/AdNetwork.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace gametest {

// An ad network with an ad always loaded, whose answers the test scripts: each rewarded show takes the next
// answer (false when none is left: the show fails). With hold set, answers wait until Deliver, as an ad the
// player is still watching. Events come from a worker thread, as the real network's do.
class ScriptedAdNetwork final : public sdk::AdNetwork {
public:
    std::deque<bool> answers;
    bool hold = false;
    // The rewarded placements asked for, and the interstitial placements shown, in order.
    std::vector<int> rewardedAsked;
    std::vector<int> interstitialsShown;

    void Start(const std::string& /*appId*/, std::function<void()> onConsentDone) override {
        if (onConsentDone) {
            std::thread(onConsentDone).join();
        }
    }
    std::unique_ptr<sdk::AdUnit> CreateAd(sdk::AdFormat format, const std::string& /*adUnitId*/,
                                          sdk::AdEvents events) override {
        return std::make_unique<Unit>(*this, format == sdk::AdFormat::Rewarded, std::move(events));
    }
    // Answers every held ad.
    void Deliver() {
        auto pending = std::move(pending_);
        pending_.clear();
        for (auto& [send, answer] : pending) {
            send(answer);
        }
    }
    size_t Pending() const { return pending_.size(); }

private:
    class Unit final : public sdk::AdUnit {
    public:
        Unit(ScriptedAdNetwork& network, bool rewarded, sdk::AdEvents events)
            : network_(network), rewarded_(rewarded), events_(std::make_shared<sdk::AdEvents>(std::move(events))) {}
        void Load() override {}
        bool IsLoaded() const override { return true; }
        int Show() override {
            VsAdxProp* ads = VsAdxProp::Current();
            const int id = ++counter_;
            if (!rewarded_) {
                network_.interstitialsShown.push_back(ads != nullptr ? static_cast<int>(ads->interType) : -1);
                Send([id](const sdk::AdEvents& e) {
                    e.onShown(id);
                    e.onClosed(id);
                });
                return id;
            }
            network_.rewardedAsked.push_back(ads != nullptr ? static_cast<int>(ads->adType) : -1);
            bool answer = false;
            if (!network_.answers.empty()) {
                answer = network_.answers.front();
                network_.answers.pop_front();
            }
            std::weak_ptr<sdk::AdEvents> weak = events_;
            auto send = [weak, id](bool watched) {
                if (auto e = weak.lock()) {
                    std::thread([&] {
                        if (watched) {
                            e->onShown(id);
                            e->onReward(id);
                            e->onClosed(id);
                        } else {
                            e->onShowFailed(id);
                        }
                    }).join();
                }
            };
            if (network_.hold) {
                network_.pending_.emplace_back(send, answer);
            } else {
                send(answer);
            }
            return id;
        }
        void Close(int /*showId*/) override {}

    private:
        void Send(const std::function<void(const sdk::AdEvents&)>& event) {
            std::thread([&] { event(*events_); }).join();
        }
        ScriptedAdNetwork& network_;
        bool rewarded_;
        std::shared_ptr<sdk::AdEvents> events_;
        int counter_ = 0;
    };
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
