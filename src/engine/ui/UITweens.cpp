/*
 * Builds UI tweens by handing DOTween::ToProperty a target, a getter, a setter, an end value and a
 * duration. Most functions here are that one call, and the rect tweens then pass snapping on to
 * the returned handle. DOText differs: it tweens a progress number from 0 to 1, and its setter
 * turns that number into a prefix of the text, looked up in steps that RevealSteps works out
 * beforehand.
 */
#include "engine/ui/UITweens.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <memory>
#include <vector>

namespace eng {
namespace {
Vector2 WithX(Vector2 v, float x) {
    return {x, v.y};
}
Vector2 WithY(Vector2 v, float y) {
    return {v.x, y};
}

// What DOText shows after each step: a prefix of the text (one more code point each step, a tag
// with the character before it) and the closing tags that prefix leaves open, so a half-typed
// "<b>Gold</b>" shows bold "Go" rather than the raw markup.
struct RevealStep {
    // End offset of the prefix in the raw text, tags included: for "<b>Gold</b>" the step that
    // shows "Go" has 5.
    size_t bytes;
    std::string closing;
};

// For rich "<b>Gold</b>" this gives four steps, ending at bytes 4, 5, 6 and 11; the first three
// carry "</b>" and the last carries nothing, as the tag is closed by then.
std::vector<RevealStep> RevealSteps(const std::string& text, bool rich) {
    std::vector<RevealStep> steps;
    std::vector<std::string> open;
    auto closing = [&]() {
        std::string s;
        // Innermost tag first, so the closers nest properly: open b then i gives "</i></b>".
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            s += "</" + *it + ">";
        }
        return s;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            const size_t close = text.find('>', i);
            // A '<' with no '>' after it is typed out like any other character.
            if (close != std::string::npos) {
                std::string inner = text.substr(i + 1, close - i - 1);
                if (!inner.empty() && inner[0] == '/') {
                    const std::string name = inner.substr(1);
                    for (auto it = open.rbegin(); it != open.rend(); ++it) {
                        if (*it == name) {
                            // A reverse iterator's base() lies one past its element, so
                            // next(it).base() points at the element itself. The loop must stop
                            // here because the erase invalidates its iterators. A closing tag that
                            // matches nothing open leaves the list as it is.
                            open.erase(std::next(it).base());
                            break;
                        }
                    }
                } else {
                    // Closing tags carry the bare name, so "color=red" is kept as "color".
                    open.push_back(inner.substr(0, inner.find('=')));
                }
                i = close + 1;
                // A tag adds no step of its own, so typing doesn't pause on it. A tag ahead of the
                // first character needs no step to extend, since that character's prefix already
                // takes it in.
                if (!steps.empty()) {
                    steps.back() = {i, closing()};
                }
                continue;
            }
        }
        DecodeNext(text, i);
        steps.push_back({i, closing()});
    }
    return steps;
}
} // namespace

// Writes alpha alone, leaving the other channels to whatever else sets them.
TweenHandle DOFade(Graphic* graphic, float endValue, float duration) {
    return DOTween::ToProperty<float>(
        graphic, [](const Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; }, endValue,
        duration);
}

// Writes the whole colour, alpha included, so it competes with a DOFade running on the same
// graphic.
TweenHandle DOColor(Graphic* graphic, Color endValue, float duration) {
    return DOTween::ToProperty<Color>(
        graphic, [](const Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; }, endValue,
        duration);
}

TweenHandle DOFade(CanvasGroup* group, float endValue, float duration) {
    return DOTween::ToProperty<float>(
        group, [](const CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; }, endValue,
        duration);
}

TweenHandle DOFillAmount(Image* image, float endValue, float duration) {
    return DOTween::ToProperty<float>(
        image, [](const Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); }, endValue,
        duration);
}

TweenHandle DOAnchorPos(RectTransform* rect, Vector2 endValue, float duration, bool snapping) {
    return DOTween::ToProperty<Vector2>(
               rect, [](const RectTransform& r) { return r.anchoredPosition(); },
               [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, endValue, duration)
        .SetSnapping(snapping);
}

// The setter reads the position afresh at each step and replaces x, so a DOAnchorPosY can run on
// the same rect at the same time.
TweenHandle DOAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping) {
    return DOTween::ToProperty<float>(
               rect, [](const RectTransform& r) { return r.anchoredPosition().x; },
               [](RectTransform& r, float x) { r.SetAnchoredPosition(WithX(r.anchoredPosition(), x)); }, endValue,
               duration)
        .SetSnapping(snapping);
}

TweenHandle DOAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping) {
    return DOTween::ToProperty<float>(
               rect, [](const RectTransform& r) { return r.anchoredPosition().y; },
               [](RectTransform& r, float y) { r.SetAnchoredPosition(WithY(r.anchoredPosition(), y)); }, endValue,
               duration)
        .SetSnapping(snapping);
}

TweenHandle DOSizeDelta(RectTransform* rect, Vector2 endValue, float duration, bool snapping) {
    return DOTween::ToProperty<Vector2>(
               rect, [](const RectTransform& r) { return r.sizeDelta(); },
               [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, endValue, duration)
        .SetSnapping(snapping);
}

TweenHandle DOText(Text* text, std::string endValue, float duration) {
    // Checked here because text is dereferenced below, before ToProperty gets to see it.
    if (text == nullptr) {
        Log::Warning("DOText: no text given; nothing tweened");
        return {};
    }
    // The setter runs after this call has returned, so the string, the steps and the progress are
    // held by shared pointers.
    auto full = std::make_shared<const std::string>(std::move(endValue));
    auto steps = std::make_shared<const std::vector<RevealStep>>(RevealSteps(*full, text->supportRichText()));
    // Text has no progress to read back, so getter and setter share this number.
    auto shown = std::make_shared<float>(0.f);
    text->SetText("");
    return DOTween::ToProperty<float>(
        text, [shown](const Text&) { return *shown; },
        [full, steps, shown](Text& t, float v) {
            *shown = v;
            // The small addition keeps a product that rounds to just under a whole number from
            // showing a step late. With 4 steps, v = 0.5 gives n = 2, the second step.
            const auto n = static_cast<size_t>(std::floor(v * static_cast<float>(steps->size()) + 1e-4f));
            // A text without steps (empty, or tags alone) also ends here, which keeps the "- 1"
            // below from wrapping round.
            if (n == 0) {
                t.SetText("");
                return;
            }
            // Progress above 1 stays on the last step.
            const RevealStep& step = (*steps)[std::min(n, steps->size()) - 1];
            t.SetText(full->substr(0, step.bytes) + step.closing);
        },
        1.f, duration);
}

} // namespace eng
