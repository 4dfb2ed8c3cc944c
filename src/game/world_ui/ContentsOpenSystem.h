#pragma once

#include "game/framework/ConfigEnums.h"
#include "game/root/GameSystem.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

// Content unlocking. The unlock table is not read yet, so every content stays locked; callbacks are kept
// under their keys (a second registration under a key replaces the first) until a mode change clears them.
class ContentsOpenSystem : public GameSystem {
public:
    using E_CONTENTS_OPEN = ConfigEnums::E_CONTENTS_OPEN;
    using E_CONTENTS_OPEN_TYPE = ConfigEnums::E_CONTENTS_OPEN_TYPE;

    void Init() override {}
    bool IsContentsOpen(E_CONTENTS_OPEN type) const { return openStandIn.count(static_cast<int>(type)) != 0; }
    void SubscribeContentsOpen(E_CONTENTS_OPEN type, const std::string& key, std::function<void()> callback) {
        subscriptions_[{static_cast<int>(type), key}] = std::move(callback);
    }
    // A progress event; nothing unlocks while no content rows are read.
    void CheckContentsOpen(E_CONTENTS_OPEN_TYPE /*type*/, int /*value*/, int /*target*/) {}
    void ClearContentsOpenSubscribe() { subscriptions_.clear(); }
    bool IsUnlockNotified(E_CONTENTS_OPEN /*content*/) const { return false; }
    void CheckSeasonalUnlockNotify(bool /*isNew*/) {}

    size_t SubscriptionCount() const { return subscriptions_.size(); }
    bool HasSubscription(E_CONTENTS_OPEN type, const std::string& key) const {
        return subscriptions_.count({static_cast<int>(type), key}) != 0;
    }

    // Stand-in answers of IsContentsOpen until the unlock table is read (tests set them).
    std::set<int> openStandIn;

private:
    std::map<std::pair<int, std::string>, std::function<void()>> subscriptions_;
};
