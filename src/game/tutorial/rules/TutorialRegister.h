#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/tutorial/rules/TutorialIdent.h"

// Publishes its object as a tutorial target under `index`, so a step finds the button to highlight without
// the screen knowing about tutorials. Set on templates, or added at run time and filled by AddData.
class TutorialRegister : public eng::Behaviour {
public:
    TutorialRegister() = default;
    TutorialRegister(const TutorialRegister& other) : eng::Behaviour(other), index(other.index), Target(other.Target) {}

    TutorialIdent index = TutorialIdent::None;
    // What a step highlights and presses; the object itself unless the template names a part of it.
    eng::Ref<eng::GameObject> Target;

    // A screen's run-time registration: this object, under ident. Screens shown again call it again.
    void AddData(TutorialIdent ident);
    void AddData(int ident) { AddData(static_cast<TutorialIdent>(ident)); }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Publish();
};
