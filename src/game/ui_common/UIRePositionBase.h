#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/ui/RectTransform.h"

// Packs the active children of its object in a line from one end, with a leading padding and a spacing,
// and optionally sizes its own object to the packed length. It re-packs by itself whenever a child is
// shown or hidden, and asks a packer on its parent to re-pack too.
class UIRePositionBase : public eng::Behaviour {
public:
    UIRePositionBase() = default;
    // The child watches belong to the original.
    UIRePositionBase(const UIRePositionBase& other)
        : eng::Behaviour(other), startPadding(other.startPadding), spacing(other.spacing), isReverse(other.isReverse),
          isSetSize(other.isSetSize) {}

    float startPadding = 0.f;
    float spacing = 0.f;
    // Pack from the last child to the first.
    bool isReverse = false;
    // Size the object to the packed length.
    bool isSetSize = true;

    // Re-packs; the base only renews the child watches when the number of children changed.
    virtual void UpdatePosition();
    bool IsInit() const { return isInit; }

    void Serialize(eng::Fields& f) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Packs along one axis (0 = x, 1 = y), sign +1 towards positive coordinates.
    void Pack(int axis, float sign);

    eng::Ref<eng::RectTransform> myRectTr;
    bool isInit = false;

private:
    void ReAddChildObserve();

    int childCount = 0;
    eng::CompositeDisposable disposable;
};
