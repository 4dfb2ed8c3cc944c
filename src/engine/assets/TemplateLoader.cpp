/*
 * Builds GameObjects, transforms and components from a JSON template or scene in two passes.
 * TreeBuild walks the document, creates the tree and lets each component's Serialize pull plain
 * values and assets through a JsonFields. The components are queued on the way, and once the tree
 * is complete Serialize runs on them again, this time to resolve references by path or by child
 * name. A bad piece of data is skipped or left at its default, and an AssetIssue records it where
 * the caller gave a list. Roots come back inactive, and Activate gives them their final state
 * afterwards.
 */
#include "engine/assets/TemplateLoader.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/IAssetResolver.h"
#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <limits>
#include <memory>
#include <typeindex>

namespace eng {
namespace {

using Json = nlohmann::json;

// Deeper trees than this are data faults, and would only risk the stack.
constexpr int kMaxDepth = 64;
// A JSON pointer in an issue is cut here: its keys come from the file.
constexpr std::size_t kMaxIssuePath = 200;

// JSON pointers reserve "/" as the separator and "~" as the escape, so the key "a/b~c" becomes
// "a~1b~0c". Going character by character keeps a "~" that an escape has just written from being
// escaped again.
std::string Escape(std::string_view key) {
    std::string out;
    for (const char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

// Cuts a value to fit in a message: text over 40 characters keeps its first 37 and gets "...",
// which makes 40 again.
std::string Shown(const Json& j) {
    std::string text = j.dump();
    if (text.size() > 40) {
        text = text.substr(0, 37) + "...";
    }
    return text;
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    // With null buffers __cxa_demangle returns memory from malloc, so it is released with free and
    // not delete; free accepts the null of a failed call as well. If demangling fails, the raw
    // type name is used.
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name != nullptr ? name : type.name();
    std::free(name);
    // Messages drop the namespace: "eng::Button" loses its first 5 characters and reads "Button".
    if (out.rfind("eng::", 0) == 0) {
        out = out.substr(5);
    }
    return out;
}

// ---- values ----

bool ReadNumber(const Json& j, double& out) {
    // is_number covers JSON integers too, so 3 reads as 3.0, while the string "3" is refused.
    if (!j.is_number()) {
        return false;
    }
    out = j.get<double>();
    return std::isfinite(out);
}

// Reads floats from [1, 2] or {"x": 1, "y": 2}. An array must have between minCount and maxCount
// entries; an object may name as few as one key, and the parts it leaves out keep what out held.
// out must have four readable floats whatever maxCount is, because the object branch copies four.
// An array that fails midway leaves out partly written, so callers pass a scratch array and copy
// from it on success.
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* const* keys) {
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > maxCount) {
            return false;
        }
        for (size_t i = 0; i < j.size(); ++i) {
            double d = 0;
            if (!ReadNumber(j[i], d)) {
                return false;
            }
            out[i] = static_cast<float>(d);
        }
        return true;
    }
    if (j.is_object() && !j.empty()) {
        float values[4] = {out[0], out[1], out[2], out[3]};
        for (const auto& [key, value] : j.items()) {
            // maxCount stands for "no such key", as valid indexes run from 0 to maxCount - 1. For
            // a Vector2 a "z" is therefore refused: the loop compares just the first two names of
            // kXyzw.
            size_t index = maxCount;
            for (size_t k = 0; k < maxCount; ++k) {
                if (key == keys[k]) {
                    index = k;
                }
            }
            double d = 0;
            if (index == maxCount || !ReadNumber(value, d)) {
                return false;
            }
            values[index] = static_cast<float>(d);
        }
        for (size_t k = 0; k < maxCount; ++k) {
            out[k] = values[k];
        }
        return true;
    }
    return false;
}

constexpr const char* kXyzw[] = {"x", "y", "z", "w"};
constexpr const char* kRgba[] = {"r", "g", "b", "a"};
constexpr const char* kRect[] = {"x", "y", "width", "height"};

bool Read(const Json& j, bool& v) {
    if (!j.is_boolean()) {
        return false;
    }
    v = j.get<bool>();
    return true;
}

// Takes a JSON number in any of its three stored forms and refuses what Int can't hold. The
// unsigned test must come first, since is_number_integer is true for unsigned values as well, and
// reading one above the int64_t maximum as signed would turn it into a negative number.
template <class Int>
bool ReadInteger(const Json& j, Int& v) {
    if (j.is_number_unsigned()) {
        const auto u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) {
            return false;
        }
        v = static_cast<Int>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto i = j.get<int64_t>();
        if (i < static_cast<int64_t>(std::numeric_limits<Int>::min()) ||
            i > static_cast<int64_t>(std::numeric_limits<Int>::max())) {
            return false;
        }
        v = static_cast<Int>(i);
        return true;
    }
    if (j.is_number_float()) {
        // 3.0 is fine; 3.5 is a mistake worth a line.
        const double d = j.get<double>();
        // The upper bound is tested with >= because the int64_t maximum has no exact double: it
        // rounds up to 2^63, one more than the type holds, and casting that would be undefined.
        // The minimum is a power of two and exact, so < is enough there.
        if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(std::numeric_limits<Int>::min()) ||
            d >= static_cast<double>(std::numeric_limits<Int>::max())) {
            return false;
        }
        v = static_cast<Int>(d);
        return true;
    }
    return false;
}

bool Read(const Json& j, int& v) {
    return ReadInteger(j, v);
}
bool Read(const Json& j, int64_t& v) {
    return ReadInteger(j, v);
}

bool Read(const Json& j, double& v) {
    return ReadNumber(j, v);
}

bool Read(const Json& j, float& v) {
    double d = 0;
    // A double such as 1e39 is finite but beyond the float maximum of about 3.4e38, and converting
    // it would be undefined, so the range is tested before the cast.
    if (!ReadNumber(j, d) || std::abs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return false;
    }
    v = static_cast<float>(d);
    return true;
}

bool Read(const Json& j, std::string& v) {
    if (!j.is_string()) {
        return false;
    }
    v = j.get<std::string>();
    return true;
}

bool Read(const Json& j, Vector2& v) {
    float f[4] = {v.x, v.y, 0, 0};
    if (!ReadFloats(j, f, 2, 2, kXyzw)) {
        return false;
    }
    v = {f[0], f[1]};
    return true;
}

bool Read(const Json& j, Vector3& v) {
    float f[4] = {v.x, v.y, v.z, 0};
    // Two numbers are enough: [5, 6] sets x and y and leaves z at the value the field had.
    if (!ReadFloats(j, f, 2, 3, kXyzw)) {
        return false;
    }
    v = {f[0], f[1], f[2]};
    return true;
}

bool Read(const Json& j, Vector4& v) {
    float f[4] = {v.x, v.y, v.z, v.w};
    if (!ReadFloats(j, f, 4, 4, kXyzw)) {
        return false;
    }
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool Read(const Json& j, Quaternion& v) {
    // Three array entries mean Euler angles, four the quaternion's own parts. The object form
    // takes the second path, so {"x": 0.5} sets that one part and is not read as an angle.
    if (j.is_array() && j.size() == 3) {
        float e[4] = {0, 0, 0, 0};
        if (!ReadFloats(j, e, 3, 3, kXyzw)) {
            return false;
        }
        v = Quaternion::Euler(e[0], e[1], e[2]);
        return true;
    }
    float f[4] = {v.x, v.y, v.z, v.w};
    if (!ReadFloats(j, f, 4, 4, kXyzw)) {
        return false;
    }
    v = Quaternion(f[0], f[1], f[2], f[3]);
    return true;
}

bool Read(const Json& j, Color& v) {
    if (j.is_string()) {
        Color c;
        if (!Color::TryParseHtml(j.get<std::string>(), c)) {
            return false;
        }
        v = c;
        return true;
    }
    // Alpha starts at 1 and not at the field's old value, so both [1, 0, 0] and {"r": 1} give an
    // opaque colour; in the object form g and b keep what they had.
    float f[4] = {v.r, v.g, v.b, 1.f};
    if (j.is_array() && j.size() == 3) {
        f[3] = 1.f;
    }
    if (!ReadFloats(j, f, 3, 4, kRgba)) {
        return false;
    }
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool Read(const Json& j, Rect& v) {
    float f[4] = {v.x, v.y, v.width, v.height};
    if (!ReadFloats(j, f, 4, 4, kRect)) {
        return false;
    }
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

// Words the "must be" part of an issue. Rect is what remains for the last branch, so a new field
// type needs a branch of its own, or its messages would ask for a rectangle.
template <class T>
const char* Expected() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, int64_t>) {
        return "an integer";
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a string";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        return "[x, y]";
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return "[x, y, z]";
    } else if constexpr (std::is_same_v<T, Vector4>) {
        return "[x, y, z, w]";
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return "[x, y, z, w] or Euler [x, y, z]";
    } else if constexpr (std::is_same_v<T, Color>) {
        return "[r, g, b, a] or \"#RRGGBB\"";
    } else {
        return "[x, y, width, height]";
    }
}

// ---- the build ----

struct PendingComponent {
    // Both pointers are borrowed: the game object has taken over the component, and the node lies
    // inside the caller's document, which must stay unchanged until the references pass is over.
    Component* component;
    const Json* node;
    std::string path;
};

class TreeBuild;

// Reads one JSON object (or, for list elements, one JSON value) into whatever a Serialize visits. The
// values pass sets values and asset references; the references pass, once the whole tree exists,
// resolves paths and binds by name.
class JsonFields final : public Fields {
public:
    // Serialize runs once per pass over the same fields. ReadValue and Asset return at once in the
    // references pass, and Reference sets nothing in the values pass, so a field is filled in one
    // of the two.
    enum class Pass { Values, References };

    // element marks a list entry, where an empty field name means the node itself. topLevel marks
    // a component's own object, the place where "fields", the reserved keys and binding by name
    // apply. The visitor keeps a reference to node, so it must not outlive the document.
    JsonFields(TreeBuild& build, const Json& node, std::string path, Pass pass, GameObject* owner, bool element,
               bool topLevel)
        : build_(build), node_(node), path_(std::move(path)), pass_(pass), owner_(owner), element_(element),
          topLevel_(topLevel) {
        if (topLevel_ && node_.is_object()) {
            if (auto it = node_.find("fields"); it != node_.end() && it->is_object()) {
                extra_ = &*it;
            }
        }
    }

    void Value(std::string_view name, bool& v) override { ReadValue(name, v); }
    void Value(std::string_view name, int& v) override { ReadValue(name, v); }
    void Value(std::string_view name, int64_t& v) override { ReadValue(name, v); }
    void Value(std::string_view name, float& v) override { ReadValue(name, v); }
    void Value(std::string_view name, double& v) override { ReadValue(name, v); }
    void Value(std::string_view name, std::string& v) override { ReadValue(name, v); }
    void Value(std::string_view name, Vector2& v) override { ReadValue(name, v); }
    void Value(std::string_view name, Vector3& v) override { ReadValue(name, v); }
    void Value(std::string_view name, Vector4& v) override { ReadValue(name, v); }
    void Value(std::string_view name, Quaternion& v) override { ReadValue(name, v); }
    void Value(std::string_view name, Color& v) override { ReadValue(name, v); }
    void Value(std::string_view name, Rect& v) override { ReadValue(name, v); }
    void Reference(std::string_view name, RefSlot& slot) override;
    void Asset(std::string_view name, AssetSlot& slot) override;
    void List(std::string_view name, ListSlot& list) override;
    void Struct(std::string_view name, StructSlot& slot) override;

    // One issue per key of the object that no field took.
    void ReportUnknownKeys(std::initializer_list<std::string_view> reserved, std::string_view owner);

private:
    // A component's own keys ("type", "enabled") can't also be fields of it, so a field of that name (an
    // Image's "type") is read from the component's "fields" object, where any field may also go.
    static bool IsReserved(std::string_view name) { return name == "type" || name == "enabled" || name == "fields"; }
    const Json* Lookup(std::string_view name);
    // Where the key last looked up lives.
    std::string PathOf(std::string_view name) const {
        if (name.empty()) {
            return path_;
        }
        return path_ + (inExtra_ ? "/fields/" : "/") + Escape(name);
    }
    template <class T>
    void ReadValue(std::string_view name, T& v);
    void BindByName(std::string_view name, RefSlot& slot);

    TreeBuild& build_;
    const Json& node_;
    std::string path_;
    Pass pass_;
    GameObject* owner_;
    bool element_;
    bool topLevel_;
    const Json* extra_ = nullptr;
    bool inExtra_ = false;
    // Keys that a field asked for and found, kept apart for the object and its "fields" so that
    // ReportUnknownKeys can name the rest. They are filled in the values pass of a checking build
    // and stay empty otherwise.
    std::vector<std::string> consumed_;
    std::vector<std::string> consumedExtra_;
};

// Holds the state of one build: the roots so far, the components waiting for their references, and
// where issues go. An instance serves a single Run, because roots_ and pending_ are not cleared.
class TreeBuild {
public:
    TreeBuild(const ComponentRegistry& registry, IAssetResolver* assets, std::vector<AssetIssue>* issues,
              std::string file)
        : registry_(registry), assets_(assets), issues_(issues), file_(std::move(file)) {}

    // Without a list to fill, the build skips every check that only finds faults, which makes repeated
    // builds of a template that was checked once noticeably cheaper.
    bool Checking() const { return issues_ != nullptr; }
    void Issue(AssetIssueKind kind, std::string path, std::string message, std::string field = {}) {
        if (issues_ != nullptr) {
            // Keys come from the file and may be of any length; the issue is a log line and a report line.
            if (path.size() > kMaxIssuePath) {
                path = path.substr(0, kMaxIssuePath) + "...";
            }
            issues_->push_back({kind, file_, std::move(path), std::move(message), std::move(field)});
        }
    }
    // JSON pointers are only worth building when someone reads them.
    std::string Sub(const std::string& path, std::string_view key) const {
        return Checking() ? path + "/" + Escape(key) : std::string();
    }
    // key goes in unescaped here, so this overload is for fixed names: index 2 of "children" under
    // "/a" gives "/a/children/2".
    std::string Sub(const std::string& path, std::string_view key, size_t index) const {
        return Checking() ? path + "/" + std::string(key) + "/" + std::to_string(index) : std::string();
    }

    std::vector<TemplateLoader::Root> Run(const Json& document, Transform* parent, std::string_view defaultName);

    // The object at a document path, or null.
    GameObject* FindPath(std::string_view path) const;
    Object* ResolveAsset(const std::type_info& type, const std::string& address, std::string& error) {
        if (assets_ == nullptr) {
            error = "no asset service is running";
            return nullptr;
        }
        return assets_->ResolveAsset(type, address, error);
    }
    // Prefers the name that data uses for a type and falls back to the C++ name for types that are
    // not in the component registry.
    std::string TypeLabel(const std::type_info& type) const {
        const std::string_view registered = registry_.NameOf(std::type_index(type));
        return registered.empty() ? Demangled(type) : std::string(registered);
    }

private:
    GameObject* BuildObject(const Json& node, const std::string& path, Transform* parent, std::string_view defaultName,
                            int depth, bool* rootActive);
    void ApplyTransform(GameObject& go, const Json& t, const std::string& path);
    void BuildComponent(GameObject& go, const Json& node, const std::string& path);
    // False covers both an absent key and a value of the wrong type, and the second has already
    // made its issue here. Callers set the default first, so many can ignore the result.
    template <class T>
    bool ReadKey(const Json& object, const char* key, const std::string& path, T& out) {
        auto it = object.find(key);
        if (it == object.end()) {
            return false;
        }
        if (!Read(*it, out)) {
            Issue(AssetIssueKind::BadValue, path + "/" + key,
                  Log::Quote(key) + " must be " + Expected<T>() + ", not " + Shown(*it) + "; ignored", key);
            return false;
        }
        return true;
    }

    const ComponentRegistry& registry_;
    IAssetResolver* assets_;
    std::vector<AssetIssue>* issues_;
    std::string file_;
    bool scene_ = false;
    std::vector<GameObject*> roots_;
    std::vector<PendingComponent> pending_;
};

// Finds the JSON for a field: the object's own key first, then "fields". At the top level a
// reserved name skips the first step. Where "color" stands in both places the object's own is
// used, and the copy in "fields" is not marked as taken, so it ends up reported as unknown.
// inExtra_ records which place it was for PathOf, which therefore has to be called before the next
// Lookup.
const Json* JsonFields::Lookup(std::string_view name) {
    if (name.empty()) {
        return element_ ? &node_ : nullptr;
    }
    inExtra_ = false;
    if (!node_.is_object()) {
        return nullptr;
    }
    if (!(topLevel_ && IsReserved(name))) {
        if (auto it = node_.find(name); it != node_.end()) {
            if (pass_ == Pass::Values && build_.Checking()) {
                consumed_.emplace_back(name);
            }
            return &*it;
        }
    }
    if (extra_ != nullptr) {
        if (auto it = extra_->find(name); it != extra_->end()) {
            if (pass_ == Pass::Values && build_.Checking()) {
                consumedExtra_.emplace_back(name);
            }
            inExtra_ = true;
            return &*it;
        }
    }
    return nullptr;
}

template <class T>
void JsonFields::ReadValue(std::string_view name, T& v) {
    if (pass_ != Pass::Values) {
        return;
    }
    const Json* j = Lookup(name);
    // A missing key is no issue: v keeps whatever the component was constructed with.
    if (j == nullptr) {
        return;
    }
    if (!Read(*j, v)) {
        build_.Issue(AssetIssueKind::BadValue, PathOf(name),
                     "field '" + std::string(name) + "' must be " + Expected<T>() + ", not " + Shown(*j) +
                         "; it keeps its default",
                     std::string(name));
    }
}

// In the references pass a path string is looked up and set, null empties the slot and also turns
// off binding by name, and an absent key falls back to a descendant with the field's name. That
// fallback is for a component's own fields; in a list entry or a struct an absent reference is
// passed over in silence.
void JsonFields::Reference(std::string_view name, RefSlot& slot) {
    if (pass_ != Pass::References) {
        if (build_.Checking()) {
            Lookup(name); // only so that the key counts as known
        }
        return;
    }
    const Json* j = Lookup(name);
    if (j == nullptr) {
        if (topLevel_ && !name.empty()) {
            BindByName(name, slot);
        }
        return;
    }
    if (j->is_null()) {
        slot.Set(nullptr);
        return;
    }
    const std::string field(name);
    if (!j->is_string()) {
        build_.Issue(AssetIssueKind::BadValue, PathOf(name),
                     "reference '" + field + "' must be a path of child names, not " + Shown(*j) + "; it stays empty",
                     field);
        return;
    }
    const std::string path = j->get<std::string>();
    GameObject* target = build_.FindPath(path);
    if (target == nullptr) {
        build_.Issue(AssetIssueKind::BrokenReference, PathOf(name),
                     "reference '" + field + "': no object at path " + Log::Quote(path) + "; it stays empty", field);
        return;
    }
    // Here the object exists but the slot won't take it, a different mistake from a wrong path,
    // hence a message that names the wanted type.
    if (!slot.Set(target)) {
        build_.Issue(AssetIssueKind::BrokenReference, PathOf(name),
                     "reference '" + field + "': " + Log::Quote(path) + " has no " + build_.TypeLabel(slot.Type()) +
                         "; it stays empty",
                     field);
    }
}

void JsonFields::BindByName(std::string_view name, RefSlot& slot) {
    if (owner_ == nullptr) {
        return;
    }
    // These two flags tell the failures apart. A descendant with the right name that didn't fit
    // gives a BrokenReference; no such name at all gives Unbound, the kind DataChecker filters by
    // prefix.
    bool named = false;
    bool bound = false;
    // Depth first in hierarchy order: the first fitting descendant wins.
    const auto visit = [&](auto&& self, GameObject* go) -> void {
        // A child with the right name that the slot refuses doesn't end the search: its own
        // children are tried next, then its later siblings. The owner itself is not a candidate.
        // Testing bound in the loop condition also stops the outer levels of the recursion after a
        // hit.
        for (int i = 0; i < go->ChildCount() && !bound; ++i) {
            GameObject* child = go->GetChild(i);
            if (child->Name() == name) {
                named = true;
                bound = slot.Set(child);
            }
            if (!bound) {
                self(self, child);
            }
        }
    };
    visit(visit, owner_);
    const std::string field(name);
    if (!bound && named) {
        build_.Issue(AssetIssueKind::BrokenReference, PathOf(name),
                     "reference '" + field + "': the child named '" + field + "' has no " +
                         build_.TypeLabel(slot.Type()) + "; it stays empty",
                     field);
    } else if (!bound && build_.Checking()) {
        build_.Issue(AssetIssueKind::Unbound, PathOf(name),
                     "reference '" + field + "' has no value and no child is named '" + field + "'", field);
    }
}

void JsonFields::Asset(std::string_view name, AssetSlot& slot) {
    if (pass_ != Pass::Values) {
        return;
    }
    const Json* j = Lookup(name);
    // null and a missing key both leave the slot as the component made it, with no issue.
    if (j == nullptr || j->is_null()) {
        return;
    }
    const std::string field(name);
    if (!j->is_string()) {
        build_.Issue(AssetIssueKind::BadValue, PathOf(name),
                     "asset '" + field + "' must be an address, not " + Shown(*j) + "; it stays empty", field);
        return;
    }
    const std::string address = j->get<std::string>();
    // The address is stored before it is resolved, so the slot still carries it when the asset
    // turns out to be missing or of another type.
    slot.Address() = address;
    std::string error;
    Object* asset = build_.ResolveAsset(slot.Type(), address, error);
    if (asset == nullptr) {
        build_.Issue(AssetIssueKind::MissingAsset, PathOf(name), "asset '" + field + "': " + error, field);
        return;
    }
    if (!slot.Set(asset)) {
        build_.Issue(AssetIssueKind::MissingAsset, PathOf(name),
                     "asset '" + field + "': " + Log::Quote(address) + " is not a " + build_.TypeLabel(slot.Type()),
                     field);
    }
}

void JsonFields::List(std::string_view name, ListSlot& list) {
    const Json* j = Lookup(name);
    if (j == nullptr) {
        return;
    }
    if (!j->is_array()) {
        // Both passes come through here with the same node, so the issue is raised in one of them
        // to avoid a duplicate; Struct does the same.
        if (pass_ == Pass::Values) {
            build_.Issue(AssetIssueKind::BadValue, PathOf(name),
                         "list '" + std::string(name) + "' must be an array, not " + Shown(*j) +
                             "; it keeps its default",
                         std::string(name));
        }
        return;
    }
    // Sizing belongs to the values pass; the references pass visits the entries made then.
    if (pass_ == Pass::Values) {
        list.Resize(j->size());
    }
    // The list may not have the array's length at this point. With 2 entries against an array of
    // 5, min keeps the visit to indexes 0 and 1, which both have.
    const size_t count = std::min(list.Size(), j->size());
    for (size_t i = 0; i < count; ++i) {
        // Each entry gets a visitor of its own with element set, so that a plain list such as [1,
        // 2, 3] can be read through an empty field name. topLevel is false, which keeps binding by
        // name and "fields" out of list entries.
        JsonFields element(build_, (*j)[i], build_.Checking() ? PathOf(name) + "/" + std::to_string(i) : std::string(),
                           pass_, owner_, true, false);
        list.VisitElement(element, i);
    }
}

void JsonFields::Struct(std::string_view name, StructSlot& slot) {
    const Json* j = Lookup(name);
    if (j == nullptr) {
        return;
    }
    if (!j->is_object()) {
        if (pass_ == Pass::Values) {
            build_.Issue(AssetIssueKind::BadValue, PathOf(name),
                         "'" + std::string(name) + "' must be an object, not " + Shown(*j) + "; it keeps its default",
                         std::string(name));
        }
        return;
    }
    // A separate visitor counts the nested object's keys apart from the component's, so "size"
    // inside the struct doesn't make a stray "size" beside it look known.
    JsonFields inner(build_, *j, build_.Checking() ? PathOf(name) : std::string(), pass_, owner_, false, false);
    slot.Visit(inner);
    if (pass_ == Pass::Values) {
        inner.ReportUnknownKeys({}, name.empty() ? std::string_view("the element") : name);
    }
}

// Has to run after the values visit, since a key counts as known once Lookup has found it for a
// field. Called earlier, it would report keys that are perfectly good.
void JsonFields::ReportUnknownKeys(std::initializer_list<std::string_view> reserved, std::string_view owner) {
    if (!build_.Checking() || !node_.is_object()) {
        return;
    }
    // Reserved names are skipped for the object itself but not inside "fields": a "type" there is
    // meant for a field, and is reported if no field took it.
    const auto report = [&](const Json& object, const std::vector<std::string>& consumed, bool skipReserved,
                            const std::string& prefix) {
        for (const auto& [key, value] : object.items()) {
            bool known = false;
            for (std::string_view r : reserved) {
                known = known || (skipReserved && key == r);
            }
            for (const std::string& c : consumed) {
                known = known || key == c;
            }
            if (!known) {
                build_.Issue(AssetIssueKind::UnknownKey, prefix + "/" + Escape(key),
                             "unknown field " + Log::Quote(key) + " for " + std::string(owner) + "; ignored", key);
            }
        }
    };
    report(node_, consumed_, true, path_);
    if (extra_ != nullptr) {
        report(*extra_, consumedExtra_, false, path_ + "/fields");
    } else if (topLevel_ && node_.contains("fields")) {
        build_.Issue(AssetIssueKind::BadValue, path_ + "/fields", "'fields' must be an object; ignored", "fields");
    }
}

std::vector<TemplateLoader::Root> TreeBuild::Run(const Json& document, Transform* parent,
                                                 std::string_view defaultName) {
    std::vector<TemplateLoader::Root> out;
    if (!document.is_object()) {
        Issue(AssetIssueKind::BadDocument, "", "a template or scene must be a JSON object");
        return out;
    }
    // Kept in a member because FindPath reads paths differently in a scene and in a template.
    scene_ = TemplateLoader::IsScene(document);
    if (scene_) {
        if (Checking()) {
            for (const auto& [key, value] : document.items()) {
                if (key != "name" && key != "roots") {
                    Issue(AssetIssueKind::UnknownKey, "/" + Escape(key),
                          "unknown key " + Log::Quote(key) + " of a scene; ignored", key);
                }
            }
        }
        // operator[] on a const Json requires the key to exist, which IsScene has just
        // established.
        const Json& roots = document["roots"];
        if (!roots.is_array()) {
            Issue(AssetIssueKind::BadDocument, "/roots", "'roots' must be an array of objects");
            return out;
        }
        // Scene roots don't use the caller's parent or default name. An entry that can't be built
        // is left out, so positions in the result need not match those in the file.
        for (size_t i = 0; i < roots.size(); ++i) {
            bool active = true;
            if (GameObject* go = BuildObject(roots[i], Sub("", "roots", i), nullptr, "GameObject", 0, &active)) {
                roots_.push_back(go);
                out.push_back({go, active});
            }
        }
    } else {
        bool active = true;
        if (GameObject* go = BuildObject(document, "", parent, defaultName, 0, &active)) {
            roots_.push_back(go);
            out.push_back({go, active});
        }
    }
    // References last: every path can now be found.
    for (const PendingComponent& p : pending_) {
        // Visits the same node a second time, with the component's own object as the place where
        // binding by name starts. Components that were skipped are not queued, so they get no
        // second visit.
        JsonFields refs(*this, *p.node, p.path, JsonFields::Pass::References, p.component->gameObject(), false, true);
        p.component->Serialize(refs);
    }
    return out;
}

// Resolves a path against the objects of this build. In a template it starts below the root, so
// "Panel/Title" is Title under the root's child Panel, and "." is the root itself. In a scene the
// first part names a root: "UI/Panel" looks for Panel under the root UI. An empty path finds
// nothing.
GameObject* TreeBuild::FindPath(std::string_view path) const {
    if (roots_.empty() || path.empty()) {
        return nullptr;
    }
    if (!scene_) {
        if (path == ".") {
            return roots_.front();
        }
        Transform* t = roots_.front()->transform()->Find(path);
        return t != nullptr ? t->gameObject() : nullptr;
    }
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Roots may share a name, so one whose subtree lacks the rest of the path doesn't end the
    // search; the next root of that name is tried. Without a slash the first match is returned.
    for (GameObject* root : roots_) {
        if (root->Name() != first) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        if (Transform* t = root->transform()->Find(path.substr(slash + 1))) {
            return t->gameObject();
        }
    }
    return nullptr;
}

// Creates one object and, by recursion, its children. rootActive is set for roots: it receives the
// flag from the file while the object itself is held inactive. Null comes back when node is not an
// object or nothing could be created, and then its components and children are passed over too.
GameObject* TreeBuild::BuildObject(const Json& node, const std::string& path, Transform* parent,
                                   std::string_view defaultName, int depth, bool* rootActive) {
    if (!node.is_object()) {
        Issue(AssetIssueKind::BadValue, path, "an object must be a JSON object, not " + Shown(node) + "; skipped");
        return nullptr;
    }
    std::string name(defaultName);
    ReadKey(node, "name", path, name);

    // Stands in for an absent or malformed "transform", so the reads below need no null test and
    // simply find no keys.
    static const Json kEmpty = Json::object();
    const Json* transform = &kEmpty;
    if (auto it = node.find("transform"); it != node.end()) {
        if (it->is_object()) {
            transform = &*it;
        } else {
            Issue(AssetIssueKind::BadValue, Sub(path, "transform"), "'transform' must be an object; ignored");
        }
    }
    // The kind of transform must be settled before the object exists, because Create takes it
    // ready-made. A RectTransform parent or one of these five keys makes it a RectTransform, and a
    // valid "type" read below overrides both.
    bool rect = parent != nullptr && dynamic_cast<RectTransform*>(parent) != nullptr;
    for (const char* key : {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"}) {
        rect = rect || transform->contains(key);
    }
    std::string type;
    const std::string transformPath = Sub(path, "transform");
    if (ReadKey(*transform, "type", transformPath, type)) {
        if (type == "RectTransform") {
            rect = true;
        } else if (type == "Transform") {
            rect = false;
        } else {
            Issue(AssetIssueKind::BadValue, Sub(transformPath, "type"),
                  "unknown transform type " + Log::Quote(type) + " (RectTransform or Transform)", "type");
        }
    }
    std::unique_ptr<Transform> t;
    if (rect) {
        t = Component::Make<RectTransform>();
    } else {
        t = Component::Make<Transform>();
    }
    GameObject* go = GameObject::Create(std::move(name), parent, std::move(t));
    if (go == nullptr) {
        Issue(AssetIssueKind::BadDocument, path, "no engine is running to build objects in");
        return nullptr;
    }
    bool active = true;
    ReadKey(node, "active", path, active);
    if (rootActive != nullptr) {
        // Roots stay inactive until the whole document is built; the caller activates them.
        *rootActive = active;
        go->SetActive(false);
    } else {
        go->SetActive(active);
    }
    std::string tag;
    if (ReadKey(node, "tag", path, tag)) {
        go->SetTag(std::move(tag));
    }
    int layer = 0;
    if (ReadKey(node, "layer", path, layer)) {
        go->SetLayer(layer);
    }
    ApplyTransform(*go, *transform, transformPath);

    // Components are read before this object's children are built, so a path or child name
    // couldn't be resolved during this visit.
    if (auto it = node.find("components"); it != node.end()) {
        if (!it->is_array()) {
            Issue(AssetIssueKind::BadValue, Sub(path, "components"), "'components' must be an array; ignored");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                BuildComponent(*go, (*it)[i], Sub(path, "components", i));
            }
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        // depth is 0 at a root, so an object at depth 63 is the last that gets built and its
        // children are skipped, which allows 64 levels in all.
        if (!it->is_array()) {
            Issue(AssetIssueKind::BadValue, Sub(path, "children"), "'children' must be an array; ignored");
        } else if (depth + 1 >= kMaxDepth) {
            Issue(AssetIssueKind::BadDocument, Sub(path, "children"),
                  "the tree is deeper than " + std::to_string(kMaxDepth) + " levels; these children are skipped");
        } else {
            for (size_t i = 0; i < it->size(); ++i) {
                BuildObject((*it)[i], Sub(path, "children", i), go->transform(), "GameObject", depth + 1, nullptr);
            }
        }
    }
    if (Checking()) {
        for (const auto& [key, value] : node.items()) {
            if (key != "name" && key != "active" && key != "tag" && key != "layer" && key != "transform" &&
                key != "components" && key != "children") {
                Issue(AssetIssueKind::UnknownKey, path + "/" + Escape(key),
                      "unknown key " + Log::Quote(key) + " of an object; ignored", key);
            }
        }
    }
    return go;
}

void TreeBuild::ApplyTransform(GameObject& go, const Json& t, const std::string& path) {
    Transform& transform = *go.transform();
    auto* rect = dynamic_cast<RectTransform*>(&transform);
    if (rect != nullptr) {
        Vector2 min = rect->anchorMin();
        Vector2 max = rect->anchorMax();
        const bool hasMin = ReadKey(t, "anchorMin", path, min);
        const bool hasMax = ReadKey(t, "anchorMax", path, max);
        // SetAnchors takes both corners, so the current value fills in for a missing key: with
        // just "anchorMax" in the file, min is passed back as it was.
        if (hasMin || hasMax) {
            rect->SetAnchors(min, max);
        }
        Vector2 v;
        if (ReadKey(t, "pivot", path, v)) {
            rect->SetPivot(v);
        }
        if (ReadKey(t, "sizeDelta", path, v)) {
            rect->SetSizeDelta(v);
        }
    }
    Vector3 p;
    if (ReadKey(t, "position", path, p)) {
        transform.SetLocalPosition(p);
    }
    // Comes after "position", so anchoredPosition is applied last where a file gives both. ap
    // starts from the value read at this point, so [10, 20] keeps the current z.
    if (rect != nullptr) {
        Vector3 ap = rect->anchoredPosition3D();
        if (ReadKey(t, "anchoredPosition", path, ap)) {
            rect->SetAnchoredPosition3D(ap);
        }
    }
    Quaternion q;
    if (ReadKey(t, "rotation", path, q)) {
        transform.SetLocalRotation(q);
    }
    Vector3 s;
    if (ReadKey(t, "scale", path, s)) {
        transform.SetLocalScale(s);
    }
    if (Checking()) {
        for (const auto& [key, value] : t.items()) {
            const bool common = key == "type" || key == "position" || key == "rotation" || key == "scale";
            // These keys make the object a RectTransform by themselves, so they are left over as
            // unknown when the file also says "type": "Transform".
            const bool rectKey = key == "anchorMin" || key == "anchorMax" || key == "pivot" ||
                                 key == "anchoredPosition" || key == "sizeDelta";
            if (!common && !(rectKey && rect != nullptr)) {
                Issue(AssetIssueKind::UnknownKey, path + "/" + Escape(key),
                      "unknown key " + Log::Quote(key) + " of a " + (rect != nullptr ? "RectTransform" : "Transform") +
                          "; ignored",
                      key);
            }
        }
    }
}

void TreeBuild::BuildComponent(GameObject& go, const Json& node, const std::string& path) {
    if (!node.is_object()) {
        Issue(AssetIssueKind::BadValue, path, "a component must be a JSON object, not " + Shown(node) + "; skipped");
        return;
    }
    std::string type;
    if (!ReadKey(node, "type", path, type)) {
        // ReadKey has already reported a "type" that isn't a string, so this issue is for a
        // missing one.
        if (!node.contains("type")) {
            Issue(AssetIssueKind::UnknownComponent, path, "a component needs a \"type\"; skipped");
        }
        return;
    }
    if (type == "Transform" || type == "RectTransform") {
        Issue(AssetIssueKind::UnknownComponent, Sub(path, "type"),
              "the transform is set with the object's \"transform\" key, not as a component; skipped", "type");
        return;
    }
    std::unique_ptr<Component> made = registry_.Create(type);
    if (!made) {
        Issue(AssetIssueKind::UnknownComponent, Sub(path, "type"),
              "unknown component type " + Log::Quote(type) + "; skipped", "type");
        return;
    }
    // Ownership passes to the object, and the build goes on with the raw pointer. On null nothing
    // has been queued yet, so the references pass won't see this component.
    Component* component = go.AddComponent(std::move(made));
    if (component == nullptr) {
        return;
    }
    bool enabled = true;
    if (ReadKey(node, "enabled", path, enabled)) {
        if (auto* b = dynamic_cast<Behaviour*>(component)) {
            b->SetEnabled(enabled);
        } else {
            Issue(AssetIssueKind::UnknownKey, Sub(path, "enabled"),
                  "'enabled' is only for behaviours; " + type + " is not one", "enabled");
        }
    }
    JsonFields fields(*this, node, path, JsonFields::Pass::Values, &go, false, true);
    component->Serialize(fields);
    fields.ReportUnknownKeys({"type", "enabled", "fields"}, type);
    // Queued even when some of its values were bad, and without knowing whether it has references,
    // since that shows when Serialize runs again.
    pending_.push_back({component, &node, path});
}

} // namespace

TemplateLoader::TemplateLoader(const ComponentRegistry& registry, IAssetResolver* assets,
                               std::vector<AssetIssue>* issues)
    : registry_(registry), assets_(assets), issues_(issues) {}

// The key alone decides, whatever its value: {"roots": 3} counts as a scene, and Run then reports
// that "roots" must be an array.
bool TemplateLoader::IsScene(const nlohmann::json& document) {
    return document.is_object() && document.contains("roots");
}

std::vector<TemplateLoader::Root> TemplateLoader::Build(const nlohmann::json& document, std::string file,
                                                        Transform* parent, std::string_view defaultName) {
    // A fresh TreeBuild per call keeps the roots and queued components of one document apart from
    // those of the next.
    TreeBuild build(registry_, assets_, issues_, std::move(file));
    return build.Run(document, parent, defaultName);
}

// Takes what Build returned, once references are in place, and gives the roots the active flag
// from their file in document order. A root with "active": false stays off.
void TemplateLoader::Activate(const std::vector<Root>& roots) {
    for (const Root& r : roots) {
        if (r.object != nullptr) {
            r.object->SetActive(r.active);
        }
    }
}

} // namespace eng
