#pragma once

#include "engine/base/Color.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace eng {

class Fields;

// A reference field to an object or component, seen without its type.
class RefSlot {
public:
    virtual ~RefSlot() = default;
    virtual Object* Get() const = 0;
    // Points the field at target; a GameObject given for a component field resolves to its component.
    // False when the target has no fitting type.
    virtual bool Set(Object* target) = 0;
    virtual const std::type_info& Type() const = 0;
};

template <class T>
class RefSlotT final : public RefSlot {
public:
    explicit RefSlotT(Ref<T>& ref) : ref_(ref) {}
    Object* Get() const override { return ref_.Get(); }
    bool Set(Object* target) override {
        if (target == nullptr) {
            ref_ = nullptr;
            return true;
        }
        // Clones and template loads set every reference of every copied component through here.
        if (auto* t = FastCast<T>(target)) {
            ref_ = t;
            return true;
        }
        if constexpr (!std::is_base_of_v<GameObject, T>) {
            GameObject* go = FastCast<GameObject>(target);
            if (go == nullptr) {
                if (auto* c = FastCast<Component>(target)) {
                    go = c->gameObject();
                }
            }
            if (go != nullptr) {
                if (T* t = go->GetComponent<T>()) {
                    ref_ = t;
                    return true;
                }
            }
        }
        return false;
    }
    const std::type_info& Type() const override { return typeid(T); }

private:
    Ref<T>& ref_;
};

// A reference to a shared asset (sprite, atlas, controller, ...) by its address. The asset service
// resolves the address when a template is loaded; Ref reads null until then or if it failed.
template <class T>
struct AssetRef {
    std::string address;
    Ref<T> asset;
    T* Get() const { return asset.Get(); }
    explicit operator bool() const { return asset.Get() != nullptr; }
};

class AssetSlot {
public:
    virtual ~AssetSlot() = default;
    virtual std::string& Address() = 0;
    virtual Object* Get() const = 0;
    virtual bool Set(Object* asset) = 0;
    virtual const std::type_info& Type() const = 0;
};

template <class T>
class AssetSlotT final : public AssetSlot {
public:
    explicit AssetSlotT(AssetRef<T>& ref) : ref_(ref) {}
    std::string& Address() override { return ref_.address; }
    Object* Get() const override { return ref_.asset.Get(); }
    bool Set(Object* asset) override {
        auto* t = dynamic_cast<T*>(asset);
        ref_.asset = t;
        return t != nullptr || asset == nullptr;
    }
    const std::type_info& Type() const override { return typeid(T); }

private:
    AssetRef<T>& ref_;
};

// A list field: visitors resize it and visit each element with an empty name.
class ListSlot {
public:
    virtual ~ListSlot() = default;
    virtual size_t Size() const = 0;
    virtual void Resize(size_t size) = 0;
    virtual void VisitElement(Fields& fields, size_t index) = 0;
};

// A nested plain struct with its own Serialize(Fields&).
class StructSlot {
public:
    virtual ~StructSlot() = default;
    virtual void Visit(Fields& fields) = 0;
};

template <class T>
concept SerializableStruct = requires(T& t, Fields& f) {
    t.Serialize(f);
};

// The visitor over a component's serialised fields. A component declares its fields once:
//   void Serialize(eng::Fields& f) override { Base::Serialize(f); f.Field("speed", speed_); f.Field("btn_Yes",
//   btn_Yes); }
// and the template loader, Instantiate's reference remapping and the data checker each implement Fields.
class Fields {
public:
    virtual ~Fields() = default;

    virtual void Value(std::string_view name, bool& v) = 0;
    virtual void Value(std::string_view name, int& v) = 0;
    virtual void Value(std::string_view name, int64_t& v) = 0;
    virtual void Value(std::string_view name, float& v) = 0;
    virtual void Value(std::string_view name, double& v) = 0;
    virtual void Value(std::string_view name, std::string& v) = 0;
    virtual void Value(std::string_view name, Vector2& v) = 0;
    virtual void Value(std::string_view name, Vector3& v) = 0;
    virtual void Value(std::string_view name, Vector4& v) = 0;
    virtual void Value(std::string_view name, Quaternion& v) = 0;
    virtual void Value(std::string_view name, Color& v) = 0;
    virtual void Value(std::string_view name, Rect& v) = 0;
    virtual void Reference(std::string_view name, RefSlot& slot) = 0;
    virtual void Asset(std::string_view name, AssetSlot& slot) = 0;
    virtual void List(std::string_view name, ListSlot& list) = 0;
    virtual void Struct(std::string_view name, StructSlot& slot) = 0;

    template <class T>
    void Field(std::string_view name, T& value);
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
class VectorSlot final : public ListSlot {
public:
    explicit VectorSlot(std::vector<T>& v) : v_(v) {}
    size_t Size() const override { return v_.size(); }
    void Resize(size_t size) override { v_.resize(size); }
    void VisitElement(Fields& fields, size_t index) override { fields.Field("", v_[index]); }

private:
    std::vector<T>& v_;
};

template <class T>
class StructSlotT final : public StructSlot {
public:
    explicit StructSlotT(T& t) : t_(t) {}
    void Visit(Fields& fields) override { t_.Serialize(fields); }

private:
    T& t_;
};
} // namespace detail

template <class T>
void Fields::Field(std::string_view name, T& value) {
    if constexpr (std::is_enum_v<T>) {
        auto raw = static_cast<int>(value);
        Value(name, raw);
        value = static_cast<T>(raw);
    } else if constexpr (detail::IsRef<T>::value) {
        RefSlotT slot(value);
        Reference(name, slot);
    } else if constexpr (detail::IsAssetRef<T>::value) {
        AssetSlotT slot(value);
        Asset(name, slot);
    } else if constexpr (detail::IsVector<T>::value) {
        if constexpr (std::is_same_v<typename T::value_type, bool>) {
            // vector<bool> has no element references; store as ints.
            std::vector<int> tmp(value.begin(), value.end());
            detail::VectorSlot<int> slot(tmp);
            List(name, slot);
            value.assign(tmp.begin(), tmp.end());
        } else {
            detail::VectorSlot<typename T::value_type> slot(value);
            List(name, slot);
        }
    } else if constexpr (SerializableStruct<T>) {
        detail::StructSlotT<T> slot(value);
        Struct(name, slot);
    } else {
        Value(name, value);
    }
}

// A Fields visitor that does nothing for value types; subclasses override what they care about.
class FieldsVisitor : public Fields {
public:
    void Value(std::string_view, bool&) override {}
    void Value(std::string_view, int&) override {}
    void Value(std::string_view, int64_t&) override {}
    void Value(std::string_view, float&) override {}
    void Value(std::string_view, double&) override {}
    void Value(std::string_view, std::string&) override {}
    void Value(std::string_view, Vector2&) override {}
    void Value(std::string_view, Vector3&) override {}
    void Value(std::string_view, Vector4&) override {}
    void Value(std::string_view, Quaternion&) override {}
    void Value(std::string_view, Color&) override {}
    void Value(std::string_view, Rect&) override {}
    void Reference(std::string_view, RefSlot&) override {}
    void Asset(std::string_view, AssetSlot&) override {}
    void List(std::string_view, ListSlot& list) override {
        for (size_t i = 0; i < list.Size(); ++i) {
            list.VisitElement(*this, i);
        }
    }
    void Struct(std::string_view, StructSlot& slot) override { slot.Visit(*this); }
};

} // namespace eng
