#include "game/tutorial/rules/TutorialRegister.h"

#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"

void TutorialRegister::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("index", index);
    f.Field("Target", Target);
}

void TutorialRegister::Awake() {
    Publish();
}

void TutorialRegister::AddData(TutorialIdent ident) {
    index = ident;
    Target = gameObject();
    Publish();
}

void TutorialRegister::Publish() {
    if (index == TutorialIdent::None) {
        return;
    }
    if (Target.Get() == nullptr) {
        Target = gameObject();
    }
    Root().TutorialSystem().AddRegister(index, this);
}

void TutorialRegister::OnDestroy() {
    // Only our own entry: a second registrant of the same ident (a recycled list row) must not take the
    // first one's target away. The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->TutorialSystem().RemoveRegister(index, this);
    }
}
