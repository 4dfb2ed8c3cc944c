#pragma once

#include <functional>

namespace sdk {

// The app-services check the analytics and cloud services wait for. The answer may come on another thread.
class AppServices {
public:
    enum class Status : int { Available = 0, UnavailableOther = 1 };
    virtual ~AppServices() = default;
    virtual void CheckDependencies(std::function<void(Status)> done) = 0;
};

// The desktop has everything it needs: available at once.
class DesktopAppServices final : public AppServices {
public:
    void CheckDependencies(std::function<void(Status)> done) override {
        if (done) {
            done(Status::Available);
        }
    }
};

} // namespace sdk
