/*
 * Fetches the mailbox list, receives single posts and grants their items to the player. A list
 * answer goes through ParsePostList into postList, which later receive calls search by inDate. A
 * successful receive drops the post from postList and passes the answer's items to
 * SavePostToLocal, which checks each one, grants it and saves. Failures go to ErrorChecker, except
 * a 404 on receiving, which has its own message. The Async forms send their request at once and
 * deliver the callback later.
 */
#include "game/platform/rules/BackendPost.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/BackendReturnObjectExtention.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "sdk/PlatformServices.h"

#include <algorithm>
#include <limits>

namespace {

// One mailbox per engine, so its callers share a single postList, and a later list request
// replaces it whatever the post type.
struct MailboxHolder final : eng::EngineService {
    BackendPost post;
};

// A string or number member as text; an absent member or one of another kind gives "".
std::string Text(const nlohmann::json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end()) {
        return {};
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    return it->is_number() ? it->dump() : std::string();
}

// An integer, as a number or a numeric text; nullopt for anything else.
std::optional<long long> Integer(const nlohmann::json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end()) {
        return std::nullopt;
    }
    if (it->is_number_integer()) {
        return it->get<long long>();
    }
    // A text has to fit an int: "12" gives 12, "3000000000" gives nullopt. The bounds are tested
    // on the BigInteger first, so std::stoll is not handed a number it would throw on.
    eng::BigInteger value;
    if (it->is_string() && eng::BigInteger::TryParse(it->get<std::string>(), value) &&
        value >= eng::BigInteger(std::numeric_limits<int>::min()) &&
        value <= eng::BigInteger(std::numeric_limits<int>::max())) {
        return std::stoll(it->get<std::string>());
    }
    return std::nullopt;
}

// The reward types SavePostToLocal will grant. A type added to the enum must be listed here too,
// or received items of that type are skipped.
bool KnownRewardType(int type) {
    using R = ConfigEnums::RewardType;
    for (const R known : {R::Currency, R::MergeItem, R::MergeUnlock, R::Manager, R::SkipTime, R::MergeTrade,
                          R::SniperWeapon, R::SeasonalSkipTime, R::SeasonalManager, R::SeasonalManagerGrade,
                          R::SeasonalManagerRandom, R::SeasonalFacility, R::SeasonalFacilityRandom, R::SeasonalBox}) {
        if (static_cast<int>(known) == type) {
            return true;
        }
    }
    return false;
}

bool ParseJson(const std::string& text, nlohmann::json& out) {
    std::string error;
    if (!eng::JsonReader::Parse(text, "the back end's answer", out, error)) {
        eng::Log::Warning("[BackEnd] unreadable answer: " + error);
        return false;
    }
    return true;
}

} // namespace

BackendPost* BackendPost::Instance() {
    MailboxHolder* holder = eng::Engine::CurrentService<MailboxHolder>();
    return holder != nullptr ? &holder->post : nullptr;
}

bool BackendPost::ParsePostList(const std::string& json, std::vector<Post>& out) {
    nlohmann::json doc;
    if (!ParseJson(json, doc) || !doc.is_object()) {
        return false;
    }
    const auto list = doc.find("postList");
    if (list == doc.end() || !list->is_array()) {
        return false;
    }
    // Cleared once the answer has proved to be a list, so a false return leaves the caller's posts
    // untouched.
    out.clear();
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            continue;
        }
        Post post;
        post.title = Text(entry, "title");
        post.content = Text(entry, "content");
        post.inDate = Text(entry, "inDate");
        post.sentDate = Text(entry, "sentDate");
        post.expirationDate = Text(entry, "expirationDate");
        const auto items = entry.find("items");
        if (items != entry.end() && items->is_array()) {
            for (const auto& element : *items) {
                const bool gift = element.is_object() && Text(element, "chartName") == kGiftChart;
                post.isCanReceive = gift;
                if (!gift) {
                    // Items from other charts are not counted in postRewardDic.
                    continue;
                }
                const auto item = element.find("item");
                if (item == element.end() || !item->is_object()) {
                    continue;
                }
                PostReward key;
                // A missing or unreadable number becomes 0 here, and the item is still listed.
                // SavePostToLocal is stricter and skips an item whose reward type or index does
                // not read.
                key.idx = static_cast<int>(Integer(*item, "idx").value_or(0));
                key.name = Text(*item, "name");
                key.reward_type = static_cast<int>(Integer(*item, "reward_type").value_or(0));
                key.reward_idx = static_cast<int>(Integer(*item, "reward_idx").value_or(0));
                const auto count = Integer(element, "itemCount");
                if (!count || *count < 0) {
                    eng::Log::Warning("[BackEnd] a post item with a count that is no count; left out");
                    continue;
                }
                // Items with equal keys add up, starting from 0 for a new key. The sum is made in
                // long long and capped at the int maximum: 2,000,000,000 held plus 500,000,000
                // stores 2,147,483,647.
                const long long sum = static_cast<long long>(post.postRewardDic[key]) + *count;
                post.postRewardDic[key] = static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
            }
        }
        // A post without readable items is listed all the same, with an empty postRewardDic.
        out.push_back(std::move(post));
    }
    return true;
}

int BackendPost::PostListGet(int postType) {
    const sdk::BackEndResult result = sdk::PlatformServices::BackEnd().PostList(postType);
    if (!result.IsSuccess()) {
        BackendReturnObjectExtention::ErrorChecker(result);
        return -1;
    }
    std::vector<Post> posts;
    // An empty list counts as no result here, whereas AsyncPostListGet takes it as a success and
    // empties postList.
    if (!ParsePostList(result.json, posts) || posts.empty()) {
        return -1;
    }
    postList = std::move(posts);
    return static_cast<int>(postList.size());
}

void BackendPost::AsyncPostListGet(int postType, std::function<void(bool)> action) {
    const sdk::BackEndResult result = sdk::PlatformServices::BackEnd().PostList(postType);
    // postList changes at delivery, not when the request is made, so callers should read it from
    // the action. The lambda holds this, so the mailbox must still exist by then.
    sdk::PlatformServices::BackEnd().Deliver([this, result, action] {
        bool ok = result.IsSuccess();
        if (!ok) {
            BackendReturnObjectExtention::ErrorChecker(result);
        } else {
            std::vector<Post> posts;
            ok = ParsePostList(result.json, posts);
            if (ok) {
                postList = std::move(posts);
            }
        }
        if (action) {
            action(ok);
        }
    });
}

bool BackendPost::Receive(int postType, const Post& post) {
    // Looked up by inDate, so the caller may pass a copy of the post. One that is not in postList
    // is turned down without asking the server.
    const auto it =
        std::find_if(postList.begin(), postList.end(), [&](const Post& p) { return p.inDate == post.inDate; });
    if (postList.empty() || it == postList.end()) {
        return false;
    }
    const sdk::BackEndResult result = sdk::PlatformServices::BackEnd().ReceivePost(postType, post.inDate);
    if (result.IsSuccess()) {
        // post may refer to the very element erased here, so it must not be read after this line.
        postList.erase(it);
        nlohmann::json doc;
        if (ParseJson(result.json, doc) && doc.is_object() && doc.contains("postItems")) {
            // Goes back to text because SavePostToLocal parses its own input. The number granted
            // does not affect the result: true means the server accepted the request.
            SavePostToLocal(doc["postItems"].dump());
        }
        return true;
    }
    // Classify has no entry for 404, so ErrorChecker would show nothing; the player is told here
    // that the post is no longer valid.
    if (result.statusCode == "404") {
        // A server answer may come once the root is gone.
        if (GameRoot* root = GameRoot::Instance()) {
            root->ScreenRequests().Raise(MessageRequest{ProjectUtility::GetLocal("str_error_title"),
                                                        ProjectUtility::GetLocal("str_backend_post_invalidpost"),
                                                        {},
                                                        "str_confirm",
                                                        true});
        }
    } else {
        BackendReturnObjectExtention::ErrorChecker(result);
    }
    return false;
}

bool BackendPost::PostReceive(int postType, const Post& post) {
    return Receive(postType, post);
}

void BackendPost::AsyncPostReceive(int postType, const Post& post, std::function<void(bool)> action) {
    // The items are granted and saved before this returns and just the callback waits, so the
    // lambda needs neither post nor this.
    const bool ok = Receive(postType, post);
    sdk::PlatformServices::BackEnd().Deliver([ok, action] {
        if (action) {
            action(ok);
        }
    });
}

int BackendPost::SavePostToLocal(const std::string& postItemsJson) {
    nlohmann::json items;
    if (!ParseJson(postItemsJson, items) || !items.is_array()) {
        return 0;
    }
    // Posts are read from server answers, which may come before the root is up or after it is gone.
    GameRoot* root = GameRoot::Instance();
    // Counts granted entries, not amounts: one item with a count of 500 adds 1.
    int granted = 0;
    for (const auto& element : items) {
        if (!element.is_object() || !element.contains("item") || !element["item"].is_object()) {
            eng::Log::Warning("[BackEnd] a received item that does not read; skipped");
            continue;
        }
        const nlohmann::json& item = element["item"];
        const auto type = Integer(item, "reward_type");
        const auto idx = Integer(item, "reward_idx");
        // The amount stays a BigInteger all the way to SetReward, so it is not capped at the int
        // maximum as the counts in postRewardDic are.
        eng::BigInteger count;
        const auto countIt = element.find("itemCount");
        const bool countOk = countIt != element.end() &&
                             ((countIt->is_string() && eng::BigInteger::TryParse(countIt->get<std::string>(), count)) ||
                              (countIt->is_number_integer() && eng::BigInteger::TryParse(countIt->dump(), count)));
        if (!type || !idx || !countOk) {
            eng::Log::Warning("[BackEnd] a received item that does not read; skipped");
            continue;
        }
        // Tested before the cast to RewardType below, so SetReward gets no type outside the list.
        // One bad entry is skipped and the rest are still granted.
        if (!KnownRewardType(static_cast<int>(*type))) {
            eng::Log::Warning("[BackEnd] received item \"" + Text(item, "name") + "\" has unknown reward type " +
                              std::to_string(*type) + "; skipped");
            continue;
        }
        if (count <= eng::BigInteger(0)) {
            eng::Log::Warning("[BackEnd] received item \"" + Text(item, "name") + "\" has no positive count; skipped");
            continue;
        }
        if (root != nullptr) {
            root->UserData().SetReward(static_cast<ConfigEnums::RewardType>(*type), static_cast<int>(*idx), count);
            ++granted;
        }
    }
    // Saved once after the loop, and not at all when nothing was granted.
    if (granted > 0 && root != nullptr) {
        // The server has given the post up: what it held must not wait for a deferred save.
        root->UserData().Save(true);
    }
    return granted;
}
