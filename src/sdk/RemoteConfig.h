#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sdk {

// Remote values: one JSON object of key to value, fetched once per run. The answer comes on the main thread,
// nullopt when there is none (no service, no network, a failed fetch).
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    // url: where the values are served (empty: the service's own place).
    virtual void Fetch(const std::string& url, double timeoutSeconds,
                       std::function<void(std::optional<std::string> body)> done) = 0;
};

// The desktop: GET of the address given, else "remote_config.json" in the data folder, else nothing.
class DesktopRemoteConfig final : public RemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    void Fetch(const std::string& url, double timeoutSeconds,
               std::function<void(std::optional<std::string> body)> done) override;
};

} // namespace sdk
