/*
 * Maps component names to factories and C++ types back to names, so that a component can be built
 * from a string and its name found again. Add fills both maps and settles a name clash in favour
 * of the first registration. Create and NameOf then read one map each and answer an unknown name
 * or type with an empty result, leaving any report to the caller. The engine's own types go in
 * from the constructor, ahead of what a game adds.
 */
#include "engine/assets/ComponentRegistry.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Grid.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PathCreator.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

namespace eng {

// Running this first gives the engine's types first claim on their names: a later Register of
// another type under "Button" gets false from Add.
ComponentRegistry::ComponentRegistry() {
    RegisterEngineComponents();
}

ComponentRegistry& ComponentRegistry::Instance() {
    return Engine::Get().Service<ComponentRegistry>();
}

// These strings are what Create is asked for, so renaming one here means data that still uses the
// old name no longer gets that component.
void ComponentRegistry::RegisterEngineComponents() {
    if (engineRegistered_) {
        return;
    }
    engineRegistered_ = true;
    // render
    Register<Camera>("Camera");
    Register<SpriteRenderer>("SpriteRenderer");
    Register<SortingGroup>("SortingGroup");
    Register<Grid>("Grid");
    Register<Tilemap>("Tilemap");
    Register<TilemapRenderer>("TilemapRenderer");
    Register<LineRenderer>("LineRenderer");
    Register<TrailRenderer>("TrailRenderer");
    Register<ParticleSystem>("ParticleSystem");
    Register<ParticleSystemRenderer>("ParticleSystemRenderer");
    Register<PathCreator>("PathCreator");
    // anim
    Register<Animator>("Animator");
    Register<Animation>("Animation");
    // ui
    Register<Canvas>("Canvas");
    Register<CanvasScaler>("CanvasScaler");
    Register<CanvasGroup>("CanvasGroup");
    Register<Image>("Image");
    Register<RawImage>("RawImage");
    Register<Text>("Text");
    Register<Selectable>("Selectable");
    Register<Button>("Button");
    Register<Toggle>("Toggle");
    Register<ToggleGroup>("ToggleGroup");
    Register<Slider>("Slider");
    Register<ScrollRect>("ScrollRect");
    Register<Dropdown>("Dropdown");
    Register<InputField>("InputField");
    Register<Mask>("Mask");
    Register<RectMask2D>("RectMask2D");
    Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    Register<GridLayoutGroup>("GridLayoutGroup");
    Register<ContentSizeFitter>("ContentSizeFitter");
    Register<LayoutElement>("LayoutElement");
    Register<GraphicRaycaster>("GraphicRaycaster");
    Register<Physics2DRaycaster>("Physics2DRaycaster");
    Register<EventSystem>("EventSystem");
    // physics2d
    Register<BoxCollider2D>("BoxCollider2D");
    Register<CircleCollider2D>("CircleCollider2D");
    Register<PolygonCollider2D>("PolygonCollider2D");
}

bool ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    if (name.empty()) {
        Log::Warning("ComponentRegistry: a component type needs a name");
        return false;
    }
    if (auto it = byName_.find(name); it != byName_.end()) {
        // A repeat of the same name and type counts as success, but the factory passed with it is
        // dropped and the first stays in use.
        if (it->second.type == type) {
            return true;
        }
        Log::Warning("ComponentRegistry: '" + name + "' is already registered for another type; kept the first");
        return false;
    }
    // byType_ copies the name before the next line moves it away, so the two lines can't swap.
    // emplace leaves an existing entry alone: with one type registered as "A" and then as "B",
    // Create works for both names while NameOf answers "A".
    byType_.emplace(type, name);
    byName_.emplace(std::move(name), Entry{type, std::move(factory)});
    return true;
}

bool ComponentRegistry::Has(std::string_view name) const {
    return byName_.find(std::string(name)) != byName_.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) {
        return nullptr;
    }
    std::unique_ptr<Component> component = it->second.factory();
    if (component) {
        // The pointer is into the map's own key, which stays put when the map rehashes, and no
        // method here erases entries.
        component->SetTypeName(it->first.c_str());
    }
    return component;
}

// typeid of a polymorphic reference gives the dynamic type, so a Button seen as a Component is
// looked up as Button.
std::string_view ComponentRegistry::NameOf(const Component& component) const {
    return NameOf(std::type_index(typeid(component)));
}

// The view points into the string held in byType_, so it must not outlive the registry.
std::string_view ComponentRegistry::NameOf(std::type_index type) const {
    auto it = byType_.find(type);
    return it != byType_.end() ? std::string_view(it->second) : std::string_view();
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    out.reserve(byName_.size());
    for (const auto& [name, entry] : byName_) {
        out.push_back(name);
    }
    // An unordered_map promises no order, so the sort is what makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace eng
