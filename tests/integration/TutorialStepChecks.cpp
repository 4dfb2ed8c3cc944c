/*
 * Compares screen rectangles and label texts at one moment of a tutorial, to find words or holes
 * that cover what the player has to read or press. The checks assert nothing: they append readable
 * lines to the Walk they are given, so a single walk can gather many findings and the caller
 * decides what they mean. Two of them look at a given tap step, the third at whatever tips and
 * bubbles are shown over the HUD. They keep no state between calls, so calling one twice on an
 * unchanged screen appends its findings twice.
 */
#include "integration/TutorialStepChecks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/UISystem.h"
#include "game/merge/screens/SpeechBubbleUI_Merge.h"
#include "game/tutorial/rules/TutorialSteps.h"
#include "game/tutorial/screens/TutorialEntityClickWait.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "game/world/stage/InGameFloatingUI.h"
#include "game/world/stage/SpeechBubbleUI.h"
#include "support/game/GameHarness.h"
#include "support/game/TutorialReads.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace tutorialwalk {

namespace {

// The edges must pass each other by more than one pixel on both axes. With a spanning x 0 to 100,
// a b starting at 99 does not overlap (99 + 1 is not below 100), while one starting at 98 does.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    // A pixel's touch is no cover.
    constexpr float kSlack = 1.f;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

// The walk up the parents begins with obj itself, so an object counts as inside itself. obj must
// not be null.
bool Inside(const eng::GameObject* obj, const eng::GameObject* root) {
    for (const eng::Transform* t = obj->transform(); t != nullptr; t = t->Parent()) {
        if (t->gameObject() == root) {
            return true;
        }
    }
    return false;
}

// A label of letters names its button; a count or a price does not.
bool IsName(const std::string& label) {
    int letters = 0;
    // The bytes are read as unsigned because std::isalpha is undefined for negative values and the
    // 0xC0 test needs the full range.
    for (const unsigned char c : label) {
        // A UTF-8 sequence counts once, by its lead byte.
        letters += std::isalpha(c) != 0 || c >= 0xC0 ? 1 : 0;
    }
    // "x3" has one letter and "1,200" none, so neither is a name; "Go" is. Two Chinese characters
    // take six bytes but count two, since their continuation bytes lie below 0xC0.
    return letters >= 2;
}

} // namespace

// Works from the nearest thing outwards: the text against its own hole, then against the world
// panel holding the target, then against the popup or page holding it. Without a shown text that
// has a screen rect it returns at once, so the dim and the hole are not checked either.
void CheckTextClear(gametest::GameHarness& game, TutorialEntityClickWait& tap, Walk& walk) {
    eng::RectTransform* tip = tap.rectText.Get();
    eng::GameObject* target = tap.target.Get();
    eng::Rect text;
    if (tip == nullptr || !tip->gameObject()->activeInHierarchy() || !tutorialsteps::ScreenRectOf(tip, text)) {
        return;
    }
    const std::string what = "text of target " + std::to_string(static_cast<int>(tap.id));
    if (Overlap(text, tap.ClickAble)) {
        walk.covering.push_back(what + " over its hole");
    }
    // A world panel's words read with the button the hole is on.
    if (const auto* panel = target != nullptr ? target->GetComponentInParent<InGameFloatingUI>() : nullptr) {
        for (eng::Text* label : panel->GetComponentsInChildren<eng::Text>()) {
            eng::Rect r;
            // ScreenRectOf fills r, so it has to come before Overlap in this condition. Labels
            // inside the target are left out because the text speaks about them.
            if (!Inside(label->gameObject(), target) && !label->text().empty() &&
                tutorialsteps::ScreenRectOf(label->rectTransform(), r) && Overlap(text, r)) {
                walk.covering.push_back(what + " over " + label->gameObject()->Name());
            }
        }
    }
    UIBase* screen = target != nullptr ? target->GetComponentInParent<UIBase>() : nullptr;
    UISystem& ui = game.Root().UISystem();
    // Stays false when the target has no screen, as no open screen equals null. The return below
    // therefore also guards the later uses of screen and target.
    bool layered = false;
    for (const UIBaseType layer : {UIBaseType::Popup, UIBaseType::Page}) {
        for (UIBase* open : ui.GetOpenScreens(layer)) {
            layered = layered || open == screen;
        }
    }
    if (!layered) {
        return;
    }
    // The scenario's dim stands over the screen it points into.
    const TutorialMap* map = gametest::RunningMap(game);
    const eng::Canvas* dim = map != nullptr ? map->GetComponent<eng::Canvas>() : nullptr;
    // A tie counts as under: a dim of order 10 over a screen of order 10 is reported, one of order
    // 11 is not. A missing map or canvas is reported the same way.
    if (dim == nullptr || dim->sortingOrder <= screen->SortingOrder()) {
        walk.covering.push_back(what + ": the dim under " + screen->Name());
    }
    // The hole lights the target alone: no other button of the screen shows through it.
    for (eng::Button* other : screen->gameObject()->GetComponentsInChildren<eng::Button>()) {
        eng::Rect r;
        // Both directions are needed: a button nested in the target is part of it, and a button
        // that encloses the target is bound to show through the hole.
        if (Inside(other->gameObject(), target) || Inside(target, other->gameObject()) ||
            !tutorialsteps::ScreenRectOf(dynamic_cast<eng::RectTransform*>(other->transform()), r)) {
            continue;
        }
        // Sides of the shared area: nearer right edge minus farther left edge, and likewise for
        // height. A negative side means a gap, and both signs are tested because two negative
        // sides would multiply to a positive area. For a 100 by 40 button the limit is 400: a
        // shared strip of 9 by 40 passes, one of 20 by 40 is reported.
        const float w = std::min(r.x + r.width, tap.ClickAble.x + tap.ClickAble.width) - std::max(r.x, tap.ClickAble.x);
        const float h =
            std::min(r.y + r.height, tap.ClickAble.y + tap.ClickAble.height) - std::max(r.y, tap.ClickAble.y);
        // A sliver at the hole's rim is no second target.
        if (w > 0.f && h > 0.f && w * h > 0.1f * r.width * r.height) {
            walk.covering.push_back("hole of target " + std::to_string(static_cast<int>(tap.id)) + " over " +
                                    other->gameObject()->Name());
        }
    }
    for (eng::Text* label : screen->gameObject()->GetComponentsInChildren<eng::Text>()) {
        eng::Rect r;
        if (Inside(label->gameObject(), target) || label->text().empty() ||
            !tutorialsteps::ScreenRectOf(label->rectTransform(), r)) {
            continue;
        }
        if (Overlap(text, r)) {
            walk.covering.push_back(what + " over " + label->gameObject()->Name());
        }
    }
}

namespace {

// Being active is not enough: an object faded out to a group alpha of 0 is still active but shows
// nothing. Null counts as not seen.
bool Seen(const eng::GameObject* obj) {
    return obj != nullptr && obj->activeInHierarchy() && eng::CanvasGroup::GroupAlpha(obj) > 0.f;
}

// The shown things that speak over the screen, by name, with their screen rects.
std::vector<std::pair<std::string, eng::Rect>> Words(gametest::GameHarness& game) {
    std::vector<std::pair<std::string, eng::Rect>> out;
    // Drops whatever is null, hidden or without a screen rect, so the callers below can pass the
    // result of a failed cast straight in.
    auto add = [&out](const std::string& name, const eng::RectTransform* rect) {
        eng::Rect r;
        if (rect != nullptr && Seen(rect->gameObject()) && tutorialsteps::ScreenRectOf(rect, r)) {
            out.emplace_back(name, r);
        }
    };
    if (const TutorialMap* map = gametest::RunningMap(game)) {
        // The tip and the hints are found by child name. If either is renamed in the map, it drops
        // out of the check without any finding.
        add("the step's tip", dynamic_cast<const eng::RectTransform*>(map->transform()->Find("Tip")));
        if (const eng::Transform* hints = map->transform()->Find("Hints")) {
            for (int i = 0; i < hints->ChildCount(); ++i) {
                add(hints->GetChild(i)->gameObject()->Name(),
                    dynamic_cast<const eng::RectTransform*>(hints->GetChild(i)));
            }
        }
    }
    if (const eng::Canvas* world = game.Root().UISystem().WorldCanvas()) {
        for (const InGameFloatingUI* panel : world->gameObject()->GetComponentsInChildren<InGameFloatingUI>(false)) {
            // Other floating panels of the world are not counted as words; just the two kinds of
            // speech bubble are.
            if (dynamic_cast<const SpeechBubbleUI*>(panel) != nullptr ||
                dynamic_cast<const SpeechBubbleUI_Merge*>(panel) != nullptr) {
                add(panel->gameObject()->Name(), dynamic_cast<const eng::RectTransform*>(panel->transform()));
            }
        }
    }
    return out;
}

} // namespace

void CheckWordsClearOfHud(gametest::GameHarness& game, const std::string& when, Walk& walk) {
    // A snapshot of this moment: the rects do not follow later movement, so the check has to be
    // called again after stepping the game.
    const std::vector<std::pair<std::string, eng::Rect>> words = Words(game);
    UISystem& ui = game.Root().UISystem();
    // Under an open popup or page the HUD is not the screen the player reads.
    if (words.empty() || !ui.GetOpenScreens(UIBaseType::Popup).empty() ||
        !ui.GetOpenScreens(UIBaseType::Page).empty()) {
        return;
    }
    for (UIBase* hud : ui.GetOpenScreens(UIBaseType::Ingame)) {
        if (!Seen(hud->gameObject())) {
            continue;
        }
        for (eng::Text* label : hud->gameObject()->GetComponentsInChildren<eng::Text>()) {
            eng::Rect r;
            if (!Seen(label->gameObject()) || label->PlainText().empty() ||
                !tutorialsteps::ScreenRectOf(label->rectTransform(), r)) {
                continue;
            }
            // Each pair is judged separately, so two bubbles over one label give two findings.
            for (const auto& [name, rect] : words) {
                if (Overlap(rect, r)) {
                    walk.covering.push_back(when + ": " + name + " over " + hud->Name() + "'s " +
                                            label->gameObject()->Name() + " \"" + label->PlainText() + "\"");
                }
            }
        }
    }
}

// Each shown label of the target that reads as a name must occur in the hint, letter for letter
// and in the same case. For a button "Hire", the hint "Tap Hire now" passes and "Tap hire now" is
// reported; a price on the same button is skipped by IsName.
void CheckNamesItsButton(TutorialEntityClickWait& tap, Walk& walk) {
    const eng::Text* hint = tap.textContext.Get();
    eng::GameObject* target = tap.target.Get();
    if (hint == nullptr || target == nullptr || !hint->gameObject()->activeInHierarchy()) {
        return;
    }
    const std::string said = hint->PlainText();
    for (eng::Text* label : target->GetComponentsInChildren<eng::Text>()) {
        const std::string reads = label->PlainText();
        if (label->gameObject()->activeInHierarchy() && IsName(reads) && said.find(reads) == std::string::npos) {
            walk.misnamed.push_back("target " + std::to_string(static_cast<int>(tap.id)) + " says \"" + said +
                                    "\" of \"" + reads + "\"");
        }
    }
}

} // namespace tutorialwalk
