#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/root/GameRoot.h"
#include "game/root/GameSystemTypes.h"

#include <memory>
#include <vector>

// A root built in code, the way tools build one, for tests of one system: a fresh system goes in the root's
// place for it, and the root hands itself over as it does to every system it owns. Construct it once the
// test's engine is running. Systems it replaced stay alive until it goes, so references held by the test
// stay good.
class SystemsRoot {
public:
    SystemsRoot() : root_(eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>()) {}
    ~SystemsRoot() {
        if (GameRoot* root = root_.Get()) {
            eng::Object::DestroyImmediate(root->gameObject());
        }
    }
    SystemsRoot(const SystemsRoot&) = delete;
    SystemsRoot& operator=(const SystemsRoot&) = delete;

    GameRoot& Root() { return *root_; }

    // A new T in the root's place for T.
    template <class T>
    T& Fresh() {
        auto next = std::make_unique<T>();
        T& made = *next;
        replaced_.push_back(root_->ReplaceSystem(std::move(next)));
        return made;
    }

private:
    eng::Ref<GameRoot> root_;
    std::vector<std::unique_ptr<GameSystem>> replaced_;
};
