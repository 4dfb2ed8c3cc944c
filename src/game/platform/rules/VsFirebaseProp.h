#pragma once

#include "game/platform/rules/VsParameter.h"

#include <string>
#include <vector>

enum class IngameEventType : int;

// The analytics back end of the app services: the events go to every analytics sink of the platform. They
// wait in order until the app-services check has passed, then go out once each.
class VsFirebaseProp {
public:
    struct FirebaseLogReady {
        std::string eventName;
        std::vector<VsParameter> parameters;
    };

    void Event(IngameEventType eventType, const std::string& eventName, const std::vector<VsParameter>& parameters);
    // The event of the two lists one after the other, without joining them unless it must wait.
    void Event(IngameEventType eventType, const std::string& eventName, const std::vector<VsParameter>& first,
               const std::vector<VsParameter>& rest);
    void InAppPurchaseEvent(const std::vector<std::string>& /*args*/) {}
    // The check has passed: sends what waited, in order.
    void FirebaseReadyLogComplete();
    std::size_t QueuedCount() const { return list_LogReady.size(); }

private:
    void SendEvent(IngameEventType eventType, const std::string& eventName, const std::vector<VsParameter>& first,
                   const std::vector<VsParameter>* rest = nullptr);

    std::vector<FirebaseLogReady> list_LogReady;
    std::vector<IngameEventType> queuedTypes_;
};
