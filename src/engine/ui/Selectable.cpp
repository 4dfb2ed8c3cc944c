/*
 * Turns pointer events, selection events and changes of interactability into one visible state of
 * a widget. The event handlers set a flag and call EvaluateAndTransitionToSelectionState, which
 * picks a state from the flags by a fixed priority and hands it to DoStateTransition for a colour
 * fade, a sprite swap or an animation. Canvas groups send no event, so Update compares their
 * present answer with shownInteractable_, the one last acted on. OnEnable and OnDisable reset the
 * flags, so overrides of them need to call these versions.
 */
#include "engine/ui/Selectable.h"

#include "engine/anim/Animator.h"
#include "engine/core/ParentClock.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

void ColorBlock::Serialize(Fields& f) {
    f.Field("normalColor", normalColor);
    f.Field("highlightedColor", highlightedColor);
    f.Field("pressedColor", pressedColor);
    f.Field("selectedColor", selectedColor);
    f.Field("disabledColor", disabledColor);
    f.Field("colorMultiplier", colorMultiplier);
    f.Field("fadeDuration", fadeDuration);
}

void SpriteState::Serialize(Fields& f) {
    f.Field("highlightedSprite", highlightedSprite);
    f.Field("pressedSprite", pressedSprite);
    f.Field("selectedSprite", selectedSprite);
    f.Field("disabledSprite", disabledSprite);
}

void AnimationTriggers::Serialize(Fields& f) {
    f.Field("normalTrigger", normalTrigger);
    f.Field("highlightedTrigger", highlightedTrigger);
    f.Field("pressedTrigger", pressedTrigger);
    f.Field("selectedTrigger", selectedTrigger);
    f.Field("disabledTrigger", disabledTrigger);
}

// The cached canvas group answer isn't copied either, since the copy may sit under other parents:
// groupsKnown_ starts false, so the first question is asked afresh.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other), transition(other.transition), colors(other.colors), spriteState(other.spriteState),
      animationTriggers(other.animationTriggers), targetGraphic(other.targetGraphic),
      interactable_(other.interactable_) {}

// A graphic set beforehand is kept. With none found the target stays null, and tints and sprite
// swaps then do nothing.
void Selectable::Awake() {
    if (targetGraphic == nullptr) {
        targetGraphic = GetComponent<Graphic>();
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && GroupsAllowInteraction();
}

bool Selectable::GroupsAllowInteraction() const {
    // Only an active selectable hears of every change: a group switched on or off on an inactive object
    // tells nobody, so an inactive one asks the groups each time.
    if (!isActiveAndEnabled()) {
        // A change missed while inactive may leave the clocks as they were, so a kept answer could
        // pass for a current one later.
        groupsKnown_ = false;
        return CanvasGroup::GroupsAllowInteraction(gameObject());
    }
    // Both clocks are read before the groups are asked: should either move meanwhile, the next
    // call sees a difference and asks again. They aren't tied to this object, so a change
    // elsewhere also costs one new question.
    const uint64_t groups = CanvasGroup::InteractionClock();
    const uint64_t parents = ParentChangeCount();
    if (!groupsKnown_ || groups != groupsClock_ || parents != parentsClock_) {
        groupsAllow_ = CanvasGroup::GroupsAllowInteraction(gameObject());
        groupsClock_ = groups;
        parentsClock_ = parents;
        groupsKnown_ = true;
    }
    return groupsAllow_;
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) {
        return;
    }
    // Set before the selection is given up, so that an OnDeselect caused by it already evaluates
    // to Disabled and no other state shows in between.
    interactable_ = interactable;
    if (!interactable) {
        EventSystem* system = EventSystem::current();
        if (system != nullptr && system->currentSelectedGameObject() == gameObject()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransitionToSelectionState();
}

// The cast gives null for a missing graphic as well as for one of another type.
Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic.Get());
}

Animator* Selectable::animator() const {
    return GetComponent<Animator>();
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // A call made while the event system is changing its selection is dropped, not queued.
    if (system == nullptr || system->alreadySelecting()) {
        return;
    }
    system->SetSelectedGameObject(gameObject());
}

// The order of the tests is the priority. A selected widget under the pointer shows Selected,
// pressing it shows Pressed, and releasing it goes back to Selected. The flags go on being tracked
// while it is Disabled, so the right state appears once it may be used again.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (isPointerDown_) {
        return SelectionState::Pressed;
    }
    if (hasSelection_) {
        return SelectionState::Selected;
    }
    if (isPointerInside_) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // Recorded even when inactive and before the transition, so that Update doesn't take the same
    // change for a new one.
    shownInteractable_ = IsInteractable();
    if (!IsActive()) {
        return;
    }
    DoStateTransition(currentSelectionState(), false);
}

void Selectable::OnEnable() {
    const EventSystem* system = EventSystem::current();
    // OnDisable cleared the flag, but the event system may still hold this object as its
    // selection.
    hasSelection_ = system != nullptr && system->currentSelectedGameObject() == gameObject();
    isPointerDown_ = false;
    // The groups may have changed while this was inactive.
    groupsKnown_ = false;
    shownInteractable_ = IsInteractable();
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    InstantClearState();
}

void Selectable::Update() {
    // Compares with what was last evaluated, so a steady answer starts no new transition and a
    // running fade isn't restarted each frame.
    if (IsInteractable() != shownInteractable_) {
        EvaluateAndTransitionToSelectionState();
    }
}

void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    // Calls the effects directly, because DoStateTransition returns early once the object is
    // inactive in the hierarchy. The tint goes to plain white here, not to normalColor; OnEnable
    // applies the state's tint again.
    switch (transition) {
    case Transition::ColorTint:
        StartColorTween(Color::White(), true);
        break;
    case Transition::SpriteSwap:
        DoSpriteSwap(nullptr);
        break;
    case Transition::Animation:
        TriggerAnimation(animationTriggers.normalTrigger);
        break;
    case Transition::None:
        break;
    }
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (gameObject() == nullptr || !gameObject()->activeInHierarchy()) {
        return;
    }
    Color tint = colors.normalColor;
    // Null stands for the image's own sprite. Normal leaves it so, as does a state without a
    // sprite, and DoSpriteSwap then undoes the swap.
    Sprite* sprite = nullptr;
    const std::string* trigger = &animationTriggers.normalTrigger;
    switch (state) {
    case SelectionState::Normal:
        break;
    case SelectionState::Highlighted:
        tint = colors.highlightedColor;
        sprite = spriteState.highlightedSprite.Get();
        trigger = &animationTriggers.highlightedTrigger;
        break;
    case SelectionState::Pressed:
        tint = colors.pressedColor;
        sprite = spriteState.pressedSprite.Get();
        trigger = &animationTriggers.pressedTrigger;
        break;
    case SelectionState::Selected:
        tint = colors.selectedColor;
        sprite = spriteState.selectedSprite.Get();
        trigger = &animationTriggers.selectedTrigger;
        break;
    case SelectionState::Disabled:
        tint = colors.disabledColor;
        sprite = spriteState.disabledSprite.Get();
        trigger = &animationTriggers.disabledTrigger;
        break;
    }
    switch (transition) {
    case Transition::ColorTint:
        StartColorTween(tint * colors.colorMultiplier, instant);
        break;
    case Transition::SpriteSwap:
        DoSpriteSwap(sprite);
        break;
    case Transition::Animation:
        TriggerAnimation(*trigger);
        break;
    case Transition::None:
        break;
    }
}

void Selectable::StartColorTween(Color target, bool instant) {
    if (Graphic* g = targetGraphic.Get()) {
        g->CrossFadeColor(target, instant ? 0.f : colors.fadeDuration, true, true);
    }
}

// Saves the image's own sprite at the first swap only. With A as its own, hovering saves A and
// shows H, pressing shows P with A still saved, and a null sprite brings A back. The flag is
// separate from swappedFrom_ because the saved sprite may itself be null.
void Selectable::DoSpriteSwap(Sprite* sprite) {
    Image* img = image();
    if (img == nullptr) {
        return;
    }
    if (sprite == nullptr) {
        if (swapped_) {
            img->SetSprite(swappedFrom_.Get());
            swapped_ = false;
        }
        return;
    }
    if (!swapped_) {
        swappedFrom_ = img->sprite();
        swapped_ = true;
    }
    img->SetSprite(sprite);
}

void Selectable::TriggerAnimation(const std::string& trigger) {
    Animator* anim = animator();
    if (anim == nullptr || !anim->isActiveAndEnabled() || anim->controller() == nullptr || trigger.empty()) {
        return;
    }
    const AnimatorController* controller = anim->controller();
    const auto hasTrigger = [controller](const std::string& name) {
        return !name.empty() && controller->FindParameter(name) >= 0;
    };
    // A trigger stays set until an animator transition uses it up, so one left from an earlier
    // state could fire after the new one. All five are cleared before one is set.
    for (const std::string* t :
         {&animationTriggers.normalTrigger, &animationTriggers.highlightedTrigger, &animationTriggers.pressedTrigger,
          &animationTriggers.selectedTrigger, &animationTriggers.disabledTrigger}) {
        if (hasTrigger(*t)) {
            anim->ResetTrigger(*t);
        }
    }
    if (hasTrigger(trigger)) {
        anim->SetTrigger(trigger);
        return;
    }
    // Controllers made without triggers name their states after them: play the state directly.
    for (int layer = 0; layer < anim->layerCount(); ++layer) {
        if (anim->HasState(layer, trigger)) {
            anim->Play(trigger, layer);
            return;
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) {
        return;
    }
    if (IsInteractable()) {
        // Selecting comes before the press flag, so an OnSelect caused by it shows Selected first
        // and the evaluation below then moves on to Pressed.
        if (EventSystem* system = EventSystem::current(); system != nullptr && !system->alreadySelecting()) {
            system->SetSelectedGameObject(gameObject(), eventData);
        }
    }
    isPointerDown_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Letting go of another button must not end a press of the left one.
    if (eventData.button != InputButton::Left) {
        return;
    }
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The press flag stays: dragged off with the button down, the widget remains Pressed until the
    // release.
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Serialize(Fields& fields) {
    Behaviour::Serialize(fields);
    // Handed over directly, not through SetInteractable, so a value loaded here starts no
    // transition itself; OnEnable or Update picks it up.
    fields.Field("interactable", interactable_);
    fields.Field("transition", transition);
    fields.Field("colors", colors);
    fields.Field("spriteState", spriteState);
    fields.Field("animationTriggers", animationTriggers);
    fields.Field("targetGraphic", targetGraphic);
}

} // namespace eng
