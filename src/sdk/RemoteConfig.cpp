/*
 * Fetches the text of the remote values by one of two roads: a non-empty url goes to the engine's
 * web client, an empty one reads kFileName from the data folder. The body is handed to done
 * unparsed, and a failed request ends in nullopt rather than falling back to the local file.
 */
#include "sdk/RemoteConfig.h"

#include "engine/base/RegularFile.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WebClient.h"

#include <memory>

namespace sdk {

void DesktopRemoteConfig::Fetch(const std::string& url, double timeoutSeconds,
                                std::function<void(std::optional<std::string> body)> done) {
    if (!done) {
        return;
    }
    if (!url.empty()) {
        eng::WebClient* web = eng::Engine::CurrentService<eng::WebClient>();
        if (web == nullptr) {
            done(std::nullopt);
            return;
        }
        eng::WebRequestOptions options;
        options.connectTimeoutSeconds = timeoutSeconds;
        options.totalTimeoutSeconds = timeoutSeconds;
        options.maxResponseBytes = kMaxBytes;
        // Shared because both the response handler and the id check below may have to answer, and
        // done has been moved from.
        auto callback = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(done));
        const eng::WebRequestId id = web->Get(url, {}, options, [callback](const eng::WebResponse& response) {
            // A body cut off at maxResponseBytes would be incomplete JSON, so it counts as no
            // answer.
            if (response.Succeeded() && !response.truncated) {
                (*callback)(response.body);
            } else {
                (*callback)(std::nullopt);
            }
        });
        if (id == 0) {
            (*callback)(std::nullopt);
        }
        return;
    }
    const std::filesystem::path path = eng::DataFolder::Resolve(kFileName);
    std::string text;
    if (!path.empty() && eng::RegularFile::Read(path, kMaxBytes, text).Ok()) {
        done(std::move(text));
    } else {
        done(std::nullopt);
    }
}

} // namespace sdk
