/*
 * Hands the game's local notification calls straight to the platform's notifier and keeps no
 * state, so cancelling and adding in the right order is up to the caller.
 */
#include "game/platform/rules/LocalNotification.h"

#include "sdk/Notifier.h"
#include "sdk/PlatformServices.h"

void LocalNotification::Init() {
    sdk::PlatformServices::Notifications().Init();
}

void LocalNotification::CallNotification(int pushId, double seconds, const std::string& title,
                                         const std::string& text) {
    sdk::PlatformServices::Notifications().Schedule(pushId, seconds, title, text);
}

void LocalNotification::AllClearNotification() {
    sdk::PlatformServices::Notifications().CancelAll();
}
