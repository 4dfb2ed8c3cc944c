#pragma once

#include <concepts>
#include <string_view>

// Class metadata the effect system reads from effect types, declared as static members:
//   class ClickEffect : public Effect {
//   public:
//       static constexpr EffectPathAttribute EffectPath{"Effect/Click", true, false};
//   };

// Where an effect class's template lives and which parent its instances get: ui under the UI root,
// worldUI under the world canvas, neither under the root object.
struct EffectPathAttribute {
    std::string_view path;
    bool ui = false;
    bool worldUI = false;

    constexpr std::string_view Path() const { return path; }
    constexpr bool InUI() const { return ui; }
    constexpr bool InWorldUI() const { return worldUI; }
};

// The canvas tier of an effect group holder.
enum class EffectUISortTier : int { Back = 0, Hud = 1, Top = 2 };

struct EffectUISortTierUtility {
    static constexpr int kBack = 50;
    static constexpr int kHud = 5000;
    static constexpr int kTop = 28000;

    // Any value outside the tiers sorts with the HUD.
    static constexpr int ToSortingOrder(EffectUISortTier tier) {
        switch (tier) {
        case EffectUISortTier::Back:
            return kBack;
        case EffectUISortTier::Top:
            return kTop;
        case EffectUISortTier::Hud:
        default:
            return kHud;
        }
    }
};

// Groups a class's instances under a holder with a canvas of its own.
struct EffectUIGroupAttribute {
    std::string_view groupName;
    EffectUISortTier sortTier = EffectUISortTier::Hud;

    constexpr std::string_view GroupName() const { return groupName; }
    constexpr EffectUISortTier SortTier() const { return sortTier; }
    constexpr int SortOrder() const { return EffectUISortTierUtility::ToSortingOrder(sortTier); }
};

template <class T>
concept HasEffectPath = requires {
    { T::EffectPath.path } -> std::convertible_to<std::string_view>;
};
template <class T>
concept HasEffectUIGroup = requires {
    { T::EffectUIGroup.groupName } -> std::convertible_to<std::string_view>;
};
