#pragma once

#include "engine/base/BigInteger.h"
#include "sdk/SignIn.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

// One kind of item a post carries; the key of a post's item counts.
struct PostReward {
    int idx = 0;
    std::string name;
    int reward_type = 0;
    int reward_idx = 0;
    int grade = 0;
    bool operator<(const PostReward& o) const {
        return std::tie(idx, name, reward_type, reward_idx, grade) <
               std::tie(o.idx, o.name, o.reward_type, o.reward_idx, o.grade);
    }
    bool operator==(const PostReward& o) const = default;
};

// A mailbox post.
struct Post {
    bool isCanReceive = false;
    std::string title;
    std::string content;
    // The post's id and date.
    std::string inDate;
    std::string expirationDate;
    std::string sentDate;
    std::map<PostReward, int> postRewardDic;
};

// The mailbox: the admin posts of the last list request, and receiving one post's items.
class BackendPost {
public:
    // The gift chart's name, as the back end spells it.
    static constexpr const char* kGiftChart = "선물함";
    static constexpr int kAdminPost = 0;

    // The running engine's mailbox (made on first use); null without an engine.
    static BackendPost* Instance();

    // Answered once with the outcome; postList is rebuilt on success.
    void AsyncPostListGet(int postType, std::function<void(bool)> action);
    // The number of posts, or -1 when the request fails or the list is empty (the list then stays as it was).
    int PostListGet(int postType);
    bool PostReceive(int postType, const Post& post);
    void AsyncPostReceive(int postType, const Post& post, std::function<void(bool)> action);
    // Grants the received items to the player and saves at once; answers how many were granted.
    int SavePostToLocal(const std::string& postItemsJson);

    // The posts of a list answer (bounded reader); false when it is not one.
    static bool ParsePostList(const std::string& json, std::vector<Post>& out);

    std::vector<Post> postList;

private:
    bool Receive(int postType, const Post& post);
};
