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
    // The API level a current phone reports (Android 14). The desktop has none of its own; answering a current
    // one keeps what is gated on it (the low-device check below 30, the notification permission above 32, the
    // long version code from 28) on the path a current phone takes.
    static constexpr int kDesktopSdkLevel = 34;
    // The platform's API level.
    static int GetSDKInt() { return kDesktopSdkLevel; }
};
