#pragma once

#include "engine/base/Color.h"

#include <functional>
#include <string>

namespace sdk {

// The store's in-app review: a ticket asked for once, then the review flow shown with it. Answers come on the
// main thread, at once or on a later frame.
class StoreReview {
public:
    virtual ~StoreReview() = default;
    // done(true) with a ticket to show the flow with; false when the store offers no flow now.
    virtual void RequestReviewFlow(std::function<void(bool ok)> done) = 0;
    // Shows the flow with the ticket; done(true) once it ran (the store never says what the player chose),
    // false when it failed.
    virtual void LaunchReviewFlow(std::function<void(bool ok)> done) = 0;
};

// The desktop's review: a small dialog of its own, five stars and "not now", on a canvas above the game. The
// stars given go to "review.jsonl" in the data folder. Without a dialog (a run without a window) there is no
// flow, so the game opens the store page instead.
class DesktopStoreReview final : public StoreReview {
public:
    struct Texts {
        std::string title = "Enjoying the game?";
        std::string desc = "Tap a star to rate it.";
        std::string later = "Not now";
    };
    // The texts at the time of asking (the player may change the language).
    using TextSource = std::function<Texts()>;
    static constexpr const char* kFileName = "review.jsonl";
    static constexpr int kSortingOrder = 32000;
    static constexpr int kStars = 5;
    // The stars start empty: the player gives the rating, the dialog suggests none.
    static eng::Color EmptyStarColour() { return eng::Color(0.62f, 0.63f, 0.68f, 1); }
    static eng::Color StarFaceColour() { return eng::Color(0.90f, 0.90f, 0.93f, 1); }

    void SetDialog(TextSource texts) {
        texts_ = std::move(texts);
        hasDialog_ = true;
    }
    bool HasDialog() const { return hasDialog_; }

    void RequestReviewFlow(std::function<void(bool ok)> done) override;
    void LaunchReviewFlow(std::function<void(bool ok)> done) override;

    // Keeps the player's stars (0: not now) as one line of the review file.
    static void Record(int stars);

private:
    TextSource texts_;
    bool hasDialog_ = false;
};

} // namespace sdk
