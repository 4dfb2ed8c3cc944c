#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Vector.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class UISystem;
struct Shop_InfoData;
struct Piggy_BankData;

namespace eng {
class Button;
class Component;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace eng

// What the shop's screens share: their rows, null-safe setters for widgets a template may lack, and guarded
// reads of a row's reward lists (a broken row must not crash a screen).
class ShopViews {
public:
    static UISystem* UI();

    static const Shop_InfoData* Row(int shopIdx);
    static const Piggy_BankData* PiggyRow(int level);

    // Entry i of a reward list, fallback when the list is shorter.
    static int At(const std::vector<int>& values, std::size_t i, int fallback = 0);
    // The first reward value of a row, 0 for a row without one.
    static int FirstRewardValue(const Shop_InfoData& row);
    // How many reward entries the row really has: the shortest of its three lists (a longer list has no partner).
    static std::size_t RewardCount(const Shop_InfoData& row);
    static std::size_t DailyRewardCount(const Shop_InfoData& row);

    static void SetText(const eng::Ref<eng::Text>& text, std::string value);
    static void SetSprite(const eng::Ref<eng::Image>& image, eng::Sprite* sprite);
    static void SetActive(eng::GameObject* target, bool value);
    static void SetActive(eng::Component* target, bool value);
    template <class T>
    static void SetActive(const eng::Ref<T>& target, bool value) {
        SetActive(target.Get(), value);
    }
    static bool IsShown(const eng::Component* target);
    // Binds a button's click to an action that runs only while owner lives.
    static void Bind(const eng::Ref<eng::Button>& button, eng::Component& owner, std::function<void()> action);
    static void SetInteractable(const eng::Ref<eng::Button>& button, bool value);

    // A toast without a title and with the warning icon.
    static void Toast(const std::string& text);
    // The K/M/B/T short text of an amount.
    static std::string Money(const eng::BigInteger& value);
    // A sprite of the shop's atlas.
    static eng::Sprite* ShopSprite(std::string_view name);
    // The world position of a component's object; the origin without one.
    static eng::Vector3 PosOf(const eng::Component* target);
    // The main canvas's world position (where flights without a better start begin).
    static eng::Vector3 CanvasPos();
    // The world position of the gem counter of a HUD scope (the common one when that scope has none), else the
    // origin.
    static eng::Vector3 GemCounterPos(int scope);
};
