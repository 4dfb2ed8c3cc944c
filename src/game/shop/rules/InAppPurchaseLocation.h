/*
 * Fixes the number of each place an offer can be opened from and turns that number into the text
 * analytics receives.
 */
#pragma once

#include <string_view>

// Where an offer was opened; sent as the analytics place by its member name.
enum class InAppPurchaseLocation : int {
    none = -1,
    shop = 0,
    popup = 1,
    hud = 2,
    banner = 3,
    merge = 4,
    battle = 5,
    tutorial = 6,
    building = 7,
};

constexpr std::string_view InAppPurchaseLocationName(InAppPurchaseLocation location) {
    switch (location) {
    case InAppPurchaseLocation::shop:
        return "shop";
    case InAppPurchaseLocation::popup:
        return "popup";
    case InAppPurchaseLocation::hud:
        return "hud";
    case InAppPurchaseLocation::banner:
        return "banner";
    case InAppPurchaseLocation::merge:
        return "merge";
    case InAppPurchaseLocation::battle:
        return "battle";
    case InAppPurchaseLocation::tutorial:
        return "tutorial";
    case InAppPurchaseLocation::building:
        return "building";
    case InAppPurchaseLocation::none:
        break;
    }
    // Reached by none and by a number outside the enumerators: a location cast from 42 matches no
    // case and also yields "none".
    return "none";
}
