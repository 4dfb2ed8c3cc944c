#pragma once

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

// Component types by the name templates use for them ("Button", "Image", "PopupSimple"), per engine: the
// engine's own types are there from the start, the game registers its own with Register<T>("Name") when it
// builds its engine, and a second engine (a test's) knows none of what the first one was given.
// Factories go through Component::Make so that Instantiate can clone what a template built.
class ComponentRegistry final : public EngineService {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    ComponentRegistry();

    // The current engine's registry, which its templates are built with. Needs a running engine.
    static ComponentRegistry& Instance();

    template <class T>
    bool Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        static_assert(std::is_default_constructible_v<T>, "a registered component needs a default constructor");
        static_assert(std::is_copy_constructible_v<T>, "a registered component must be copyable so clones work");
        return Add(std::move(name), std::type_index(typeid(T)), [] { return Component::Make<T>(); });
    }

    // Registers every component type of the engine's own modules (render, anim, ui, physics2d); a new
    // registry has them already. Safe to call more than once.
    void RegisterEngineComponents();

    bool Has(std::string_view name) const;
    // A new, detached component of that type; null when the name is unknown (the caller reports it).
    std::unique_ptr<Component> Create(std::string_view name) const;
    // The registered name of a component's type, or "" when its type was never registered.
    std::string_view NameOf(const Component& component) const;
    std::string_view NameOf(std::type_index type) const;
    // Every registered name, sorted.
    std::vector<std::string> Names() const;

private:
    // False (and one log line) when the name is taken by another type; registering the same pair again
    // is a quiet no-op.
    bool Add(std::string name, std::type_index type, Factory factory);

    struct Entry {
        std::type_index type;
        Factory factory;
    };
    std::unordered_map<std::string, Entry> byName_;
    std::unordered_map<std::type_index, std::string> byType_;
    bool engineRegistered_ = false;
};

} // namespace eng
