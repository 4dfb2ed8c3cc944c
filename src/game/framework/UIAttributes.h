#pragma once

#include "game/framework/ConfigEnums.h"

#include <concepts>
#include <string_view>

// Class metadata the UI manager reads from screen and widget types, declared as static members:
//   class PopupSimple : public UIBase {
//   public:
//       static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSimple"};
//       static constexpr UICacheAttribute UICache{true};
//   };

// The template address of a screen; hud: parented to the HUD root, world: to the world canvas.
struct UIPathAttribute {
    std::string_view name;
    bool hud = false;
    bool world = false;
};

// The screen's instance is kept when it closes and shown again on the next open.
struct UICacheAttribute {
    bool cache = true;
};

// The template address of a world-anchored widget; world: its holder lives on the world canvas.
struct FloatUIPathAttribute {
    std::string_view path;
    bool world = true;
};

// The drawing layer of a widget's (or floating effect's) holder.
struct FloatingDepthAttribute {
    ConfigEnums::FloatingUIDepth depth = ConfigEnums::FloatingUIDepth::Progress;
};

template <class T>
concept HasUIPath = requires {
    { T::UIPath.name } -> std::convertible_to<std::string_view>;
};
template <class T>
concept HasUICache = requires {
    { T::UICache.cache } -> std::convertible_to<bool>;
};
template <class T>
concept HasFloatUIPath = requires {
    { T::FloatUIPath.path } -> std::convertible_to<std::string_view>;
};
template <class T>
concept HasFloatingDepth = requires {
    T::FloatingDepth.depth;
};

template <class T>
constexpr UIPathAttribute UIPathOf() {
    if constexpr (HasUIPath<T>) {
        return T::UIPath;
    } else {
        return {};
    }
}
template <class T>
constexpr bool UICacheOf() {
    if constexpr (HasUICache<T>) {
        return T::UICache.cache;
    } else {
        return false;
    }
}
template <class T>
constexpr FloatUIPathAttribute FloatUIPathOf() {
    if constexpr (HasFloatUIPath<T>) {
        return T::FloatUIPath;
    } else {
        return {{}, false};
    }
}
// -1 for a type without a depth.
template <class T>
constexpr int FloatingDepthOf() {
    if constexpr (HasFloatingDepth<T>) {
        return static_cast<int>(T::FloatingDepth.depth);
    } else {
        return -1;
    }
}
