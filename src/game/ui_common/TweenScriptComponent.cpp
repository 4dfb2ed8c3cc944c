/*
 * Turns a list of steps into one tween sequence on the object and can put the object back where it
 * began. Awake caches the start transform and alpha, and OnEnable plays. CreateSeq is the centre:
 * it stops the old run, resets the transform, lets AppendStep and MakeTween add the steps, and
 * keeps the result in seq, which the stop, speed and callback methods work on. The cached origin
 * values are both the base of relative steps and the target of a restore, so they must be taken
 * before the first run moves anything.
 */
#include "game/ui_common/TweenScriptComponent.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

#include <algorithm>

namespace {

// Negative times from a template become 0, so -0.5 adds no wait. NaN also gives 0, because its
// comparison is false.
float NonNegative(float seconds) {
    return seconds > 0.f ? seconds : 0.f;
}

} // namespace

void TweenScriptComponent::TweenInfo::Serialize(eng::Fields& f) {
    // Callback has no field here: listeners are added by code and are not part of the template
    // data.
    f.Field("TweenType", TweenType);
    f.Field("isRelative", isRelative);
    f.Field("Value", Value);
    f.Field("To", To);
    f.Field("ToColor", ToColor);
    f.Field("useFrom", useFrom);
    f.Field("FromValue", FromValue);
    f.Field("From", From);
    f.Field("FromColor", FromColor);
    f.Field("Duration", Duration);
    f.Field("Delay", Delay);
    f.Field("EaseType", EaseType);
    f.Field("customGraph", customGraph);
    // Curves are kept in templates as [time, value, inTangent, outTangent] per key.
    std::vector<eng::Vector4> keys;
    // The same code serves reading and writing: keys starts as the current curve, Field may
    // replace it, and the curve is then rebuilt from it. If Field leaves keys alone, the curve
    // keeps its keys.
    keys.reserve(customCurve.keys.size());
    for (const eng::Keyframe& k : customCurve.keys) {
        keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
    }
    f.Field("customCurve", keys);
    // Without this the rebuilt keys would be added to the old ones, and a curve of two keys would
    // end with four.
    customCurve.keys.clear();
    for (const eng::Vector4& k : keys) {
        customCurve.keys.emplace_back(k.x, k.y, k.z, k.w);
    }
    // The keys may be listed in any order, while a curve is evaluated along rising time.
    customCurve.SortKeys();
}

TweenScriptComponent::TweenScriptComponent(const TweenScriptComponent& other)
    : eng::Behaviour(other), Tweens(other.Tweens), LoopType(other.LoopType), AutoPlay(other.AutoPlay),
      OnEnablePlay(other.OnEnablePlay) {
    // The copied events still hold the original's listeners, which would otherwise fire from the
    // copy's steps too. The copy's isInit starts false, so it caches its own start state.
    for (TweenInfo& info : Tweens) {
        info.Callback.RemoveAllListeners();
    }
}

TweenScriptComponent::~TweenScriptComponent() = default;

void TweenScriptComponent::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("Tweens", Tweens);
    f.Field("LoopType", LoopType);
    f.Field("AutoPlay", AutoPlay);
    f.Field("OnEnablePlay", OnEnablePlay);
}

// ---- life cycle ----

void TweenScriptComponent::Awake() {
    // Has to come before the first Play: building a sequence applies From values, which would
    // otherwise be cached as the start.
    CacheAtCreation();
}

void TweenScriptComponent::CacheAtCreation() {
    if (isInit) {
        return;
    }
    if (eng::Graphic* g = AlphaRestoreTarget()) {
        originAlpha = g->color.a;
    }
    CacheOriginTransform();
    isInit = true;
}

void TweenScriptComponent::OnEnable() {
    // Either flag starts a run at every enabling, not just the first. AutoPlay is true by default,
    // so both must be off for a component that is played only by code.
    if (OnEnablePlay || AutoPlay) {
        Play();
    }
}

void TweenScriptComponent::OnDisable() {
    StopAndRestore();
}

void TweenScriptComponent::StopAndRestore() {
    StopSequence();
    // Must follow the rewind, which puts back the tween's own start. With a From alpha of 0 and a
    // cached alpha of 1, the rewind leaves 0 and this line makes it 1.
    if (eng::Graphic* g = AlphaRestoreTarget()) {
        g->color.a = originAlpha;
    }
    ResetOriginTransform();
}

void TweenScriptComponent::OnDestroy() {
    // Kills without a rewind, since the object is going away and needs no start state.
    seq.Kill();
}

// ---- playing ----

void TweenScriptComponent::Play() {
    CreateSeq().Play();
}

void TweenScriptComponent::Play(int id) {
    CreateSeq().SetId(id).Play();
}

void TweenScriptComponent::Play(const std::string& id) {
    CreateSeq().SetId(id).Play();
}

void TweenScriptComponent::PlayWithCallback(std::function<void()> cb) {
    eng::SequenceHandle sequence = CreateSeq();
    if (cb) {
        // Added to this one sequence only, after the last step's callback; the next CreateSeq
        // builds without it.
        sequence.AppendCallback(std::move(cb));
    }
    sequence.Play();
}

void TweenScriptComponent::Restart() {
    // Takes the start state if nothing has cached it yet, so a restart ahead of Awake still has a
    // place to return to. Later calls return at once.
    CacheAtCreation();
    if (seq.IsActive()) {
        StopSequence();
    } else {
        ResetOriginTransform();
    }
    CreateSeq().Play();
}

void TweenScriptComponent::Restart(int id) {
    Restart();
    // Reaches the new run because CreateSeq has stored it in seq.
    seq.SetId(id);
}

void TweenScriptComponent::Restart(const std::string& id) {
    Restart();
    seq.SetId(id);
}

void TweenScriptComponent::Reset() {
    // Acts in two ways. An active run, even a paused one, is ended and the start restored.
    // Otherwise a new sequence is built and held paused, with its From values applied. Two calls
    // in a row on an idle component therefore prepare a run and then drop it.
    if (seq.IsActive()) {
        StopAndRestore();
        return;
    }
    CreateSeq().Play().Pause();
}

void TweenScriptComponent::Pause() {
    // The sequence is dropped, so there is nothing to resume; a later Play builds a new one from
    // the first step.
    StopSequence();
}

void TweenScriptComponent::ReverseInit() {
    Pause();
    // Built only for its side effects: the transform goes back to the cached start and the From
    // values are applied. The sequence itself is dropped right after.
    CreateSeq();
    StopSequence();
}

void TweenScriptComponent::AddCallback(std::function<void()> action) {
    if (!action) {
        return;
    }
    // A finished run is no longer active because of auto-kill, so adding an action after the end
    // takes the lasting path below, where it fires in every later run.
    if (seq.IsActive()) {
        seq.AppendCallback(std::move(action));
        return;
    }
    if (Tweens.empty()) {
        eng::Log::Warning("TweenScriptComponent on '" + Name() + "': no steps to add an end action to; ignored");
        return;
    }
    Tweens.back().Callback.AddListener(std::move(action));
}

void TweenScriptComponent::SetPlaySpeed(float playSpeed) {
    // Affects the current sequence only. CreateSeq makes a new one, so set the speed again after
    // each Play or Restart.
    seq.SetTimeScale(playSpeed);
}

bool TweenScriptComponent::isPlaying() const {
    return seq.IsPlaying();
}

float TweenScriptComponent::GetTweensMaxDuration() const {
    // The longest single step, not the length of the run, and delays are left out. Steps of 0.3 s
    // and 0.5 s, the second delayed by 0.2 s, give 0.5 although the run takes 1.0 s.
    float longest = 0.f;
    for (const TweenInfo& info : Tweens) {
        longest = std::max(longest, info.Duration);
    }
    return longest;
}

eng::Vector3 TweenScriptComponent::LastValue() const {
    // Reads To whatever the step's type is. Types that animate the single number, such as MoveY or
    // Alpha, keep their end in Value, which is not returned here.
    return Tweens.empty() ? eng::Vector3{} : Tweens.back().To;
}

eng::SequenceHandle TweenScriptComponent::GetSequence() {
    StopSequence();
    // Colour and canvas alpha come back only if they were cached through CacheOriginAll or their
    // own cache methods; Awake does not take them.
    RestoreOriginAll();
    return CreateSeq();
}

void TweenScriptComponent::StopSequence() {
    if (seq.IsActive()) {
        // The rewind must come before the kill: a killed tween leaves the object wherever it was
        // at that moment.
        seq.Rewind();
        seq.Kill();
    }
    seq.Reset();
}

eng::SequenceHandle TweenScriptComponent::CreateSeq() {
    StopSequence();
    // Relative ends are counted from the cached start, so the object must stand there before the
    // steps are built. Does nothing while no start has been cached.
    ResetOriginTransform();
    eng::SequenceHandle sequence = eng::DOTween::Sequence();
    for (size_t i = 0; i < Tweens.size(); ++i) {
        AppendStep(sequence, i);
    }
    // An empty list gets no loops: a sequence of zero length repeated for ever would have no cycle
    // to run.
    if (!Tweens.empty()) {
        // -1 repeats without end, so a looping run never finishes by itself and lasts until it is
        // stopped or its object is destroyed.
        if (LoopType == Loop::Restart) {
            sequence.SetLoops(-1, eng::LoopType::Restart);
        } else if (LoopType == Loop::Yoyo) {
            sequence.SetLoops(-1, eng::LoopType::Yoyo);
        }
    }
    // Auto-kill makes a finished run inactive, which Reset and AddCallback rely on to tell it from
    // a live one. The link ends the sequence together with its object.
    sequence.SetAutoKill(true).SetLink(gameObject());
    // seq and the returned handle stand for the same sequence, so a callback added through one
    // belongs to the run seen through the other.
    seq = sequence;
    return sequence;
}

eng::TweenCallback TweenScriptComponent::StepCallback(size_t index) {
    // The callback holds a reference and an index, not a pointer to the step: by the time it
    // fires, the component may be gone or the list changed. If the steps were replaced, the one
    // now at that index is called.
    eng::Ref<TweenScriptComponent> self(this);
    return [self, index] {
        TweenScriptComponent* owner = self.Get();
        if (owner != nullptr && index < owner->Tweens.size()) {
            // A copy, so listeners that replace the steps can't pull the event away mid-call.
            const StepEvent callback = owner->Tweens[index].Callback;
            callback.Invoke();
        }
    };
}

void TweenScriptComponent::AppendStep(eng::SequenceHandle& sequence, size_t index) {
    const TweenInfo& info = Tweens[index];
    const float delay = NonNegative(info.Delay);
    // The callback sits between two waits. Delay 0.5 and Duration 1 call back at 0.5 s, and the
    // next step starts at 1.5 s. A tween step with the same numbers calls back at 1.5 s.
    if (info.TweenType == Type::DelayCallback) {
        sequence.AppendInterval(delay);
        sequence.AppendCallback(StepCallback(index));
        sequence.AppendInterval(NonNegative(info.Duration));
        return;
    }
    eng::TweenHandle tween = MakeTween(info);
    // MakeTween returns an empty handle when it finds no component to animate. A Color step with
    // Delay 0.2 and Duration 1 then calls back at 0.2 s, and its duration is not waited for.
    if (!tween.IsActive()) {
        // A fade without anything to fade is left out; a recolour without a target keeps its wait and
        // its callback.
        if (info.TweenType == Type::Color) {
            sequence.AppendInterval(delay);
            sequence.AppendCallback(StepCallback(index));
        }
        return;
    }
    // The custom curve replaces EaseType; the two are not combined.
    if (info.customGraph) {
        tween.SetEase(info.customCurve);
    } else {
        tween.SetEase(eng::EaseManager::FromNumber(info.EaseType));
    }
    sequence.AppendInterval(delay);
    sequence.Append(tween);
    sequence.AppendCallback(StepCallback(index));
}

eng::TweenHandle TweenScriptComponent::MakeTween(const TweenInfo& info) {
    eng::Transform* t = transform();
    eng::RectTransform* rect = rectTransform.Get();
    const float duration = NonNegative(info.Duration);
    const float value = info.Value;
    const eng::Vector3 to = info.To;
    const bool rel = info.isRelative;
    // On a RectTransform the local steps work in anchored coordinates, so their base must be the
    // anchored start and not the local position.
    const eng::Vector3 localBase = rect != nullptr ? originAnchoredPosition3D : originLocalPosition;
    // From values are used as they are, even when isRelative is set; only the end value gets the
    // cached start added.
    auto fromValue = [&](eng::TweenHandle h) { return info.useFrom ? h.From(info.FromValue) : h; };
    auto fromVector = [&](eng::TweenHandle h) { return info.useFrom ? h.From(info.From) : h; };

    switch (info.TweenType) {
    case Type::Position:
        // Relative steps add to the cached start, not to where the previous step ended. With a
        // start y of 2, relative steps of 3 and then 1 end at 5 and then 3, not 6.
        return fromVector(eng::DOMove(t, rel ? to + originPosition : to, duration));
    case Type::LocalPosition: {
        const eng::Vector3 end = rel ? to + localBase : to;
        if (rect != nullptr) {
            return fromVector(eng::DOTween::ToProperty<eng::Vector3>(
                rect, [](const eng::RectTransform& r) { return r.anchoredPosition3D(); },
                [](eng::RectTransform& r, eng::Vector3 v) { r.SetAnchoredPosition3D(v); }, end, duration));
        }
        return fromVector(eng::DOLocalMove(t, end, duration));
    }
    case Type::Alpha: {
        // originAlpha is read from an Image or a Text. On an object with neither, it stays at 1,
        // so a relative Value of -0.4 on a lone CanvasGroup ends at 0.6.
        const float end = rel ? value + originAlpha : value;
        eng::GameObject* go = gameObject();
        eng::TweenHandle fade;
        // The first component found wins, so an object with both an Image and a CanvasGroup fades
        // only the image.
        if (auto* image = go->GetComponent<eng::Image>()) {
            fade = eng::DOFade(image, end, duration);
        } else if (auto* sprite = go->GetComponent<eng::SpriteRenderer>()) {
            fade = eng::DOFade(sprite, end, duration);
        } else if (auto* text = go->GetComponent<eng::Text>()) {
            fade = eng::DOFade(text, end, duration);
        } else if (auto* group = go->GetComponent<eng::CanvasGroup>()) {
            fade = eng::DOFade(group, end, duration);
        } else {
            return {};
        }
        return fromValue(fade);
    }
    case Type::MoveY:
        return fromValue(eng::DOMoveY(t, rel ? value + originPosition.y : value, duration));
    case Type::MoveX:
        return fromValue(eng::DOMoveX(t, rel ? value + originPosition.x : value, duration));
    case Type::LocalMoveY: {
        const float end = rel ? value + localBase.y : value;
        return fromValue(rect != nullptr ? eng::DOAnchorPosY(rect, end, duration)
                                         : eng::DOLocalMoveY(t, end, duration));
    }
    case Type::LocalMoveX: {
        const float end = rel ? value + localBase.x : value;
        return fromValue(rect != nullptr ? eng::DOAnchorPosX(rect, end, duration)
                                         : eng::DOLocalMoveX(t, end, duration));
    }
    case Type::Scale:
        // Relative scale is added, not multiplied: a start of 2 and a To of 0.5 end at 2.5 on that
        // axis.
        return fromVector(eng::DOScale(t, rel ? to + originScale : to, duration));
    case Type::ScaleY:
        return fromValue(eng::DOScaleY(t, rel ? value + originScale.y : value, duration));
    case Type::ScaleX:
        return fromValue(eng::DOScaleX(t, rel ? value + originScale.x : value, duration));
    case Type::Rotation:
        // Both rotation types take To as the final angles and do not look at isRelative.
        return fromVector(eng::DORotate(t, to, duration, eng::RotateMode::Fast));
    case Type::LocalRotation:
        return fromVector(eng::DOLocalRotate(t, to, duration, eng::RotateMode::Fast));
    case Type::Color: {
        eng::GameObject* go = gameObject();
        eng::TweenHandle colour;
        if (auto* image = go->GetComponent<eng::Image>()) {
            colour = eng::DOColor(image, info.ToColor, duration);
        } else if (auto* sprite = go->GetComponent<eng::SpriteRenderer>()) {
            colour = eng::DOColor(sprite, info.ToColor, duration);
        } else if (auto* text = go->GetComponent<eng::Text>()) {
            colour = eng::DOColor(text, info.ToColor, duration);
        } else {
            return {};
        }
        return info.useFrom ? colour.From(info.FromColor) : colour;
    }
    case Type::DelayCallback:
        break;
    }
    // Also reached by a type number that matches no case; AppendStep then leaves the step out.
    return {};
}

// ---- the start state ----

void TweenScriptComponent::InitSequence() {
    // After Awake has cached the start this does nothing. To take a new start state, call
    // CacheOriginAll itself.
    if (!isInit) {
        CacheOriginAll();
    }
}

void TweenScriptComponent::CacheOriginTransform() {
    eng::Transform* t = transform();
    if (t == nullptr) {
        return;
    }
    // Stays empty for a plain Transform, and that is how the local steps and the reset choose
    // between anchored and local position.
    rectTransform = dynamic_cast<eng::RectTransform*>(t);
    originPosition = t->Position();
    originLocalPosition = t->LocalPosition();
    originRotation = t->Rotation();
    originScale = t->LocalScale();
    if (eng::RectTransform* rect = rectTransform.Get()) {
        originAnchoredPosition3D = rect->anchoredPosition3D();
    }
}

void TweenScriptComponent::CacheOriginAll() {
    // Overwrites the earlier start each time. Called in the middle of a run, it would take the
    // half-moved state as the new start.
    CacheOriginTransform();
    CacheOriginColor();
    CacheOriginCanvasAlpha();
    isInit = true;
}

void TweenScriptComponent::CacheOriginColor() {
    eng::GameObject* go = gameObject();
    // Cleared first, so that caching again after the graphic was removed does not leave an old
    // colour marked as valid.
    hasOriginColor = false;
    if (go == nullptr) {
        return;
    }
    if (auto* image = go->GetComponent<eng::Image>()) {
        originColor = image->color;
        hasOriginColor = true;
    } else if (auto* sprite = go->GetComponent<eng::SpriteRenderer>()) {
        originColor = sprite->color;
        hasOriginColor = true;
    } else if (auto* text = go->GetComponent<eng::Text>()) {
        originColor = text->color;
        hasOriginColor = true;
    }
}

void TweenScriptComponent::CacheOriginCanvasAlpha() {
    eng::GameObject* go = gameObject();
    auto* group = go != nullptr ? go->GetComponent<eng::CanvasGroup>() : nullptr;
    hasOriginCanvasAlpha = group != nullptr;
    if (group != nullptr) {
        originCanvasAlpha = group->alpha;
    }
}

bool TweenScriptComponent::HasStepOf(std::initializer_list<Type> kinds) const {
    return std::any_of(Tweens.begin(), Tweens.end(), [&](const TweenInfo& info) {
        return std::find(kinds.begin(), kinds.end(), info.TweenType) != kinds.end();
    });
}

void TweenScriptComponent::ResetOriginTransform() {
    eng::Transform* t = transform();
    if (!isInit || t == nullptr) {
        return;
    }
    // Position is put back only when some step moves it, so an object placed by other code or a
    // layout is not pulled back by, say, a mere scale animation. Rotation and scale are always put
    // back.
    if (HasStepOf({Type::Position, Type::MoveX, Type::MoveY})) {
        t->SetPosition(originPosition);
    }
    // Written after the world position, so with both kinds of step the local start wins.
    if (HasStepOf({Type::LocalPosition, Type::LocalMoveX, Type::LocalMoveY})) {
        if (eng::RectTransform* rect = rectTransform.Get()) {
            rect->SetAnchoredPosition3D(originAnchoredPosition3D);
        } else {
            t->SetLocalPosition(originLocalPosition);
        }
    }
    t->SetRotation(originRotation);
    t->SetLocalScale(originScale);
}

void TweenScriptComponent::RestoreOriginColor() {
    eng::GameObject* go = gameObject();
    // Without a cached colour the default white would be painted over the graphic.
    if (!hasOriginColor || go == nullptr) {
        return;
    }
    // Uses the same search order as CacheOriginColor, so the colour returns to the kind of
    // component it was read from.
    if (auto* image = go->GetComponent<eng::Image>()) {
        image->color = originColor;
    } else if (auto* sprite = go->GetComponent<eng::SpriteRenderer>()) {
        sprite->color = originColor;
    } else if (auto* text = go->GetComponent<eng::Text>()) {
        text->color = originColor;
    }
}

void TweenScriptComponent::RestoreOriginCanvasAlpha() {
    eng::GameObject* go = gameObject();
    auto* group = go != nullptr ? go->GetComponent<eng::CanvasGroup>() : nullptr;
    if (hasOriginCanvasAlpha && group != nullptr) {
        group->alpha = originCanvasAlpha;
    }
}

void TweenScriptComponent::RestoreOriginAll() {
    ResetOriginTransform();
    RestoreOriginColor();
    RestoreOriginCanvasAlpha();
}

eng::Graphic* TweenScriptComponent::AlphaRestoreTarget() const {
    eng::GameObject* go = gameObject();
    if (go == nullptr) {
        return nullptr;
    }
    if (auto* image = go->GetComponent<eng::Image>()) {
        return image;
    }
    return go->GetComponent<eng::Text>();
}
