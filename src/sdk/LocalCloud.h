#pragma once

#include "sdk/SignIn.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace sdk {

// The desktop's document store: one file per document under the cloud folder's "cloud/". A "USERDATA/" + uid
// document is read and written only with that user's valid token, else permission denied. Writes are atomic,
// a document over 1 MiB is refused, and the disk work runs on a thread of its own; answers come from there.
class LocalDocumentStore final : public DocumentStore {
public:
    // The user id a token proves; empty when it proves none.
    using TokenCheck = std::function<std::string(const std::string& token)>;

    LocalDocumentStore(std::filesystem::path cloudFolder, TokenCheck check);
    ~LocalDocumentStore() override;

    void SetPersistence(bool) override {}
    void SetOffline(bool offline) { offline_ = offline; }
    void Set(const std::string& path, const std::string& authToken, CloudDocument document,
             std::function<void(DocumentStatus)> done) override;
    void Get(const std::string& path, const std::string& authToken,
             std::function<void(DocumentStatus, std::optional<CloudDocument>)> done) override;

    // The document's file text and back; exposed for the store's own checks.
    static std::string EncodeDocument(const CloudDocument& document);
    static std::optional<CloudDocument> DecodeDocument(const std::string& text);

private:
    DocumentStatus Admit(const std::string& path, const std::string& token, std::filesystem::path& file) const;
    void Run(std::function<void()> job);
    void Loop();

    std::filesystem::path folder_;
    TokenCheck check_;
    bool offline_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
    std::thread thread_;
};

// Secrets sealed with AES-256-GCM in one file of the data folder; the key is a file of mode 0600 made at first
// use. A file that does not open (altered, another key) is treated as empty, with a log line.
class LocalSecureStore final : public SecureStore {
public:
    explicit LocalSecureStore(std::filesystem::path dataFolder);
    std::optional<std::string> Get(const std::string& key) override;
    bool Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

    static constexpr const char* kFile = "secure.dat";
    static constexpr const char* kKeyFile = "secure.key";

private:
    std::string Key();
    bool ReadAll(std::string& json);
    bool WriteAll(const std::string& json);

    std::filesystem::path folder_;
    std::string key_;
    std::mutex mutex_;
};

} // namespace sdk
