#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/ui/UIEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {
class RectTransform;
class Graphic;
} // namespace eng

// A short animation of its own object, set up in templates as a list of steps (move, scale, rotate, fade,
// recolour, wait and call back) instead of code. Playing builds one tween sequence that runs the steps one
// after another, each after its own delay. The start transform is remembered, so every replay starts from
// the same place.
class TweenScriptComponent : public eng::Behaviour {
public:
    enum class Loop : int { Once = 0, Restart = 1, Yoyo = 2 };

    enum class Type : int {
        Position = 0,
        LocalPosition = 1,
        Alpha = 2,
        MoveY = 3,
        MoveX = 4,
        DelayCallback = 5,
        LocalMoveY = 6,
        LocalMoveX = 7,
        Scale = 8,
        ScaleY = 9,
        ScaleX = 10,
        Rotation = 11,
        LocalRotation = 12,
        Color = 13,
    };

    // Listeners run when a step's tween has finished (for DelayCallback: after its delay).
    using StepEvent = eng::UIEvent<>;

    // One step.
    struct TweenInfo {
        Type TweenType = Type::Position;
        // The end value is added to the cached start state.
        bool isRelative = false;
        float Value = 0.f;
        eng::Vector3 To{};
        eng::Color ToColor = eng::Color::White();
        // Start from the From value, applied when the sequence is built.
        bool useFrom = false;
        float FromValue = 0.f;
        eng::Vector3 From{};
        eng::Color FromColor = eng::Color::White();
        float Duration = 0.f;
        float Delay = 0.f;
        // The ease by its number (0 unset, 1 linear, ...).
        int EaseType = 0;
        bool customGraph = false;
        eng::AnimationCurve customCurve;
        StepEvent Callback;

        void Serialize(eng::Fields& f);
    };

    TweenScriptComponent() = default;
    // A copy keeps the steps and settings; the sequence, the cached start and run-time listeners stay
    // with the original.
    TweenScriptComponent(const TweenScriptComponent& other);
    ~TweenScriptComponent() override;

    // ---- template settings ----
    std::vector<TweenInfo> Tweens;
    Loop LoopType = Loop::Once;
    bool AutoPlay = true;
    bool OnEnablePlay = false;

    // ---- playing ----
    void Play();
    void Play(int id);
    void Play(const std::string& id);
    // Plays with cb appended at the end of the run.
    void PlayWithCallback(std::function<void()> cb);
    void Restart();
    void Restart(int id);
    void Restart(const std::string& id);
    void Reset();
    // Back to the start state of the current run; the run ends.
    void Pause();
    // Leaves the object in the start state of a fresh run.
    void ReverseInit();
    // With a sequence: action at its current end. Without: a lasting listener of the last step.
    void AddCallback(std::function<void()> action);
    void SetPlaySpeed(float playSpeed);
    bool isPlaying() const;
    float GetTweensMaxDuration() const;
    eng::Vector3 LastValue() const;
    // Stops the current run, restores the whole start state and returns a new sequence to run.
    eng::SequenceHandle GetSequence();
    eng::SequenceHandle CreateSeq();
    // The current sequence (possibly finished).
    const eng::SequenceHandle& CurrentSequence() const { return seq; }

    // ---- the start state ----
    void InitSequence();
    void CacheOriginAll();
    void CacheOriginColor();
    void CacheOriginCanvasAlpha();
    void ResetOriginTransform();
    void RestoreOriginColor();
    void RestoreOriginCanvasAlpha();
    void RestoreOriginAll();

    bool IsInit() const { return isInit; }
    eng::Vector3 OriginPosition() const { return originPosition; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CacheAtCreation();
    void CacheOriginTransform();
    // What disabling does: the run ends and the transform and alpha go back to the start.
    void StopAndRestore();
    void StopSequence();
    bool HasStepOf(std::initializer_list<Type> kinds) const;
    // The image, else the legacy text, whose alpha is restored on disable.
    eng::Graphic* AlphaRestoreTarget() const;
    void AppendStep(eng::SequenceHandle& sequence, size_t index);
    eng::TweenHandle MakeTween(const TweenInfo& info);
    eng::TweenCallback StepCallback(size_t index);

    eng::SequenceHandle seq;
    bool isInit = false;
    eng::Ref<eng::RectTransform> rectTransform;
    eng::Vector3 originPosition{};
    eng::Vector3 originLocalPosition{};
    eng::Vector3 originAnchoredPosition3D{};
    eng::Quaternion originRotation = eng::Quaternion::Identity();
    eng::Vector3 originScale{1.f, 1.f, 1.f};
    float originAlpha = 1.f;
    eng::Color originColor = eng::Color::White();
    bool hasOriginColor = false;
    float originCanvasAlpha = 1.f;
    bool hasOriginCanvasAlpha = false;
};
