#pragma once

#include "sdk/SignIn.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The cloud save document: the save file whole, with a few facts to show before loading it.
struct FirebaseUserData {
    std::string binary;
    std::int64_t saveDate = 0;
    std::string userid;
    std::string binary_str;
    std::int32_t chapter = 0;
    std::int32_t mergelevel = 0;
    std::string country_code;
};

// Writes the save file into the signed-in user's cloud document and reads it back. Each request is answered
// exactly once, on the main thread, within kTimeoutSeconds. Reading, checking and encoding the file run off the
// frame; a downloaded copy becomes ".backup" (which the next load prefers) only when it is a save we could
// load, so the local save is never replaced by a damaged one.
class VsFirebaseDataProp {
public:
    static constexpr const char* dbPath = "USERDATA/";
    static constexpr double kTimeoutSeconds = 10.0;

    VsFirebaseDataProp();
    ~VsFirebaseDataProp();
    VsFirebaseDataProp(const VsFirebaseDataProp&) = delete;
    VsFirebaseDataProp& operator=(const VsFirebaseDataProp&) = delete;

    // Switches the store's local persistence off.
    void Init();
    void UpLoadData(std::function<void(bool)> OnEnd);
    // The cloud save's date in ticks; 0 when there is none, -1 when it can't be read.
    void GetSaveDate(std::function<void(std::int64_t)> OnReturn);
    void DownLoadData(std::function<void(bool)> OnEnd);
    // Every frame: answers what finished and what ran out of time.
    void Update();
    bool IsBusy() const { return !requests_.empty(); }

    // The document of a save file's bytes.
    static FirebaseUserData MakeDocument(std::string bytes, std::int64_t saveDate, std::string userid,
                                         std::int32_t chapter, std::int32_t mergelevel, std::string countryCode);
    // The save file a document carries when it is one we could load: made for this user (its userid is uid),
    // binary_str decoded strictly (binary when binary_str is empty), then the save's own checks. why says what
    // is wrong otherwise.
    static std::optional<std::string> SaveBytesOf(const sdk::CloudDocument& document, const std::string& uid,
                                                  std::string& why);
    // "USERDATA/" + uid; empty for an id that is not letters and digits.
    static std::string DocumentPath(const std::string& uid);

private:
    struct Request;
    struct Shared;
    // The signed-in user's id and a token proving it; nullopt when nobody is signed in.
    static std::optional<sdk::AuthUser> User();
    Request& Add(std::function<void(std::int64_t)> answer);

    std::shared_ptr<Shared> shared_;
    std::vector<std::unique_ptr<Request>> requests_;
    int nextId_ = 0;
};
