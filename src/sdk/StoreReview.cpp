/*
 * Answers a review request by whether a dialog has been set up, then shows one with five stars and
 * a button for later. LaunchReviewFlow checks hasDialog_ again, so it does not rely on
 * RequestReviewFlow having run first. The buttons share one answer closure, which closes the
 * dialog, has Record append a JSON line and calls back.
 */
#include "sdk/StoreReview.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/DataFileLines.h"
#include "sdk/DesktopDialog.h"
#include "sdk/PlatformServices.h"
#include "sdk/WallClock.h"

#include <memory>

namespace sdk {

using desktop_dialog::Label;
using desktop_dialog::MakeButton;

void DesktopStoreReview::RequestReviewFlow(std::function<void(bool ok)> done) {
    if (done) {
        done(hasDialog_);
    }
}

void DesktopStoreReview::Record(int stars) {
    std::string error;
    const std::string line = "{\"utc\":\"" + PlatformServices::Clock().UtcNow().ToString("yyyy-MM-dd HH:mm:ss") +
                             "\",\"stars\":" + std::to_string(stars) + "}";
    // A failed write costs only the rating: it is logged, and the caller still gets its answer.
    if (!AppendDataFileLine(kFileName, line, error)) {
        eng::Log::Warning(std::string("[Review] can't keep the rating in ") + kFileName + " (" + error + ")");
    }
}

void DesktopStoreReview::LaunchReviewFlow(std::function<void(bool ok)> done) {
    if (!hasDialog_) {
        if (done) {
            done(false);
        }
        return;
    }
    // Without a text source the defaults in Texts are shown.
    const Texts t = texts_ ? texts_() : Texts{};
    const desktop_dialog::Frame frame = desktop_dialog::MakeFrame("StoreReviewDialog", kSortingOrder, {860, 600});
    eng::GameObject* root = frame.root;
    eng::GameObject* panel = frame.panel;
    Label(panel, t.title, 52, {0.5f, 0.84f}, {800, 90});
    Label(panel, t.desc, 40, {0.5f, 0.66f}, {800, 90});

    // Whichever button is pressed first closes the dialog and answers; the store does not say what was chosen.
    auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
    // Held as a Ref because the dialog may already be gone when a button's closure runs.
    const eng::Ref<eng::GameObject> life(root);
    const auto answer = [shared, life](int stars) {
        if (eng::GameObject* dialog = life.Get()) {
            eng::Object::Destroy(dialog);
        }
        if (*shared) {
            Record(stars);
            // Emptied before the call, so a second press, even from inside the callback, neither
            // records nor answers again.
            auto callback = std::move(*shared);
            *shared = nullptr;
            callback(true);
        }
    };
    // Centres run 0.14, 0.32, 0.50, 0.68, 0.86 across the panel, symmetric about its middle.
    for (int star = 1; star <= kStars; ++star) {
        eng::Button* button =
            MakeButton(panel, "btn_Star" + std::to_string(star), {0.14f + 0.18f * static_cast<float>(star - 1), 0.42f},
                       {130, 130}, StarFaceColour(), "\u2605", 84, EmptyStarColour());
        button->onClick.AddListener([answer, star] { answer(star); });
    }
    MakeButton(panel, "btn_Later", {0.5f, 0.14f}, {320, 100}, eng::Color(0.36f, 0.38f, 0.44f, 1), t.later, 40)
        ->onClick.AddListener([answer] { answer(0); });
}

} // namespace sdk
