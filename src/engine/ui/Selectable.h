#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/IEventSystemHandler.h"

#include <cstdint>
#include <string>

namespace eng {

class Animator;
class Graphic;
class Image;
class Sprite;

// Tints of a colour-tint transition, multiplied by colorMultiplier, faded over fadeDuration seconds.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.f;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
    void Serialize(Fields& f);
};

// Sprites of a sprite-swap transition; a state without one shows the image's own sprite.
struct SpriteState {
    AssetRef<Sprite> highlightedSprite;
    AssetRef<Sprite> pressedSprite;
    AssetRef<Sprite> selectedSprite;
    AssetRef<Sprite> disabledSprite;

    void Serialize(Fields& f);
};

// Triggers (or, when the controller has no such trigger, states) of an animation transition.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";

    void Serialize(Fields& f);
};

// Base of the interactive widgets: tracks hover, press and selection, knows whether it may be used
// (its own interactable flag and every canvas group above), and shows its state through a colour tint
// of the target graphic, a sprite swap of the target image, or triggers of the object's animator.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

    Selectable() = default;
    // A copy starts unpressed, unhovered and unselected.
    Selectable(const Selectable& other);

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    AnimationTriggers animationTriggers;
    // Tinted or swapped by the transition; the object's own graphic when none was set.
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    // Turning it off also gives up the selection.
    void SetInteractable(bool interactable);
    // Interactable, and no canvas group above forbids it.
    virtual bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }

    // The target graphic as an image (for sprite swaps); null when it is not one.
    Image* image() const;
    Animator* animator() const;

    // Makes this the event system's selection.
    virtual void Select();

    SelectionState currentSelectionState() const;
    bool IsPressed() const { return IsActive() && isPointerDown_; }
    bool IsHighlighted() const { return IsActive() && isPointerInside_ && !isPointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Serialize(Fields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the canvas groups above (they don't tell anyone).
    void Update() override;

    // Shows a state; instant skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Clears hover, press and selection and shows the normal look at once.
    virtual void InstantClearState();
    void EvaluateAndTransitionToSelectionState();

    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;

private:
    void StartColorTween(Color target, bool instant);
    void DoSpriteSwap(Sprite* sprite);
    void TriggerAnimation(const std::string& trigger);

    // What the canvas groups above allow, and the clocks it was read at: buttons ask every frame, the
    // groups and the hierarchy seldom change.
    bool GroupsAllowInteraction() const;

    bool interactable_ = true;
    bool shownInteractable_ = true;
    mutable bool groupsKnown_ = false;
    mutable bool groupsAllow_ = true;
    mutable uint64_t groupsClock_ = 0;
    mutable uint64_t parentsClock_ = 0;
    // The image's own sprite while a swap shows another.
    Ref<Sprite> swappedFrom_;
    bool swapped_ = false;
};

} // namespace eng
