#pragma once

#include "engine/core/Behaviour.h"
#include "engine/reactive/CompositeDisposable.h"

namespace eng {

class GameObject;

// Added by AddTo(Behaviour*) to the owner's game object: ends the subscriptions bound to that object
// when it is destroyed. It ends them in OnDestroy, while every component still exists, and again (a
// no-op by then) when freed, which covers objects destroyed before they were ever active.
// Destroying only the bound component does not end them; bind to a group the component disposes in
// its own OnDestroy for that.
class DisposeOnDestroy final : public Behaviour {
public:
    DisposeOnDestroy() = default;
    // A clone made by Instantiate starts with nothing bound: the subscriptions belong to the original.
    DisposeOnDestroy(const DisposeOnDestroy& other) : Behaviour(other) {}

    // The object's instance, added on first use.
    static DisposeOnDestroy& For(GameObject* object);

    void Add(Disposable item) { group_.Add(std::move(item)); }
    int Count() const { return group_.Count(); }

protected:
    void OnDestroy() override { group_.Dispose(); }

private:
    CompositeDisposable group_;
};

} // namespace eng
