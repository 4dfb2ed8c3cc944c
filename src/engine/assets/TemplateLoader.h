#pragma once

// Templates and scenes are JSON object trees (assets/<address>.json). One object:
//
// {
//   "name": "PopupSimple",            default: the address's last segment for a root, "GameObject" below
//   "active": true,                   default true
//   "tag": "Untagged",                default "Untagged"
//   "layer": 5,                       default 0
//   "transform": {
//     "type": "RectTransform",        or "Transform"; default: RectTransform when the parent has one or
//                                     a RectTransform key is given, else Transform
//     "position": [x, y, z],          local; all keys optional
//     "rotation": [x, y, z],          Euler degrees, or [x, y, z, w] as a quaternion
//     "scale": [x, y, z],
//     "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],     RectTransform only
//     "anchoredPosition": [x, y], "sizeDelta": [w, h]                RectTransform only
//   },
//   "components": [
//     { "type": "Button",             a name given to ComponentRegistry
//       "enabled": true,              behaviours only; default true
//       "<field>": <value>, ...,      the fields the type declares in Serialize(eng::Fields&)
//       "fields": { ... } }           optional; fields may go here too, and those named "type", "enabled"
//                                     or "fields" (an Image's "type") can only go here
//   ],
//   "children": [ { ...object... }, ... ]
// }
//
// A scene is { "name": "InGameBase", "roots": [ { ...object... }, ... ] }; its roots go to the scene's root.
//
// Field values:
//   bool true/false; int, int64 and enums as integers; float and double as numbers; strings;
//   Vector2/3/4 as [x, y(, z(, w))] or {"x":..,"y":..}; Quaternion as [x, y, z, w] or Euler [x, y, z];
//   Color as [r, g, b(, a)] (0..1), {"r":..}, or "#RRGGBB(AA)"; Rect as [x, y, width, height] or
//   {"x","y","width","height"}; lists as arrays; nested structs as objects.
//   References (Ref<T>) are paths of child names from the top of the document: in a template they start
//   below its root object ("Panel/btn_Yes"; "." is the root itself), in a scene with a root's name
//   ("Canvas/Panel/btn_Yes"). A path naming an object fills a component field with that object's
//   component of the field's type. null leaves the reference empty on purpose.
//   Asset references (AssetRef<T>) are addresses: "Atlas_UI_Common/icon_gem" (a sprite, also
//   "Atlas_UI_Common[icon_gem]"), "Atlas/Atlas_UI_Common", "anim/UIPopup", "materials/Gray".
//
// Binding by name: a component's top-level reference field that the template gives no value for is bound
// to the first descendant of the component's object (depth first, inactive ones too) named like the field
// whose object or component fits, so a screen's btn_Yes finds its child "btn_Yes".
//
// Faults never stop a build: an unknown key or component type, a value of the wrong type, a broken path
// or a missing asset each give one AssetIssue (file + JSON pointer) and the field keeps its default.

#include "engine/assets/AssetIssue.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ComponentRegistry;
class GameObject;
class IAssetResolver;
class Transform;

// Builds object trees from template and scene documents. Roots come back inactive, with every value set
// and every reference resolved, so that Awake and OnEnable see a complete object when the caller
// activates them.
class TemplateLoader {
public:
    struct Root {
        GameObject* object = nullptr;
        bool active = true; // the document's "active"
    };

    // Faults are appended to issues; with null issues the checks that only find faults are skipped (for
    // documents that were checked before). assets may be null: asset references then fail.
    TemplateLoader(const ComponentRegistry& registry, IAssetResolver* assets, std::vector<AssetIssue>* issues);

    // A scene document has "roots"; anything else is one object tree.
    static bool IsScene(const nlohmann::json& document);

    // Builds the document under parent (scene roots always at the active scene's root). file names the
    // document in issues; defaultName names a root without "name". Null objects are skipped.
    std::vector<Root> Build(const nlohmann::json& document, std::string file, Transform* parent,
                            std::string_view defaultName);

    // Gives each root its "active".
    static void Activate(const std::vector<Root>& roots);

private:
    const ComponentRegistry& registry_;
    IAssetResolver* assets_;
    std::vector<AssetIssue>* issues_;
};

} // namespace eng
