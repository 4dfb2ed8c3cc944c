#pragma once

// Local notifications on the device's one channel. The desktop shows none, so there is nothing to cancel.
class LocalNotification {
public:
    // Cancels every scheduled notification.
    static void AllClearNotification() {}
};
