#pragma once

#include <string>

// Local notifications on the game's one channel ("Vostrand"), through the platform's notifier.
class LocalNotification {
public:
    static constexpr const char* kChannelId = "Vostrand";

    // Sets up the channel and asks for the permission (from the plugin start-up).
    static void Init();
    // Shows a notification seconds from now. Every call adds one: the id replaces nothing.
    static void CallNotification(int pushId, double seconds, const std::string& title, const std::string& text);
    // Cancels every scheduled notification (at start, on resume, before scheduling on pause).
    static void AllClearNotification();
    // The platform's API level; the desktop reports none (0).
    static int GetSDKInt() { return 0; }
};
