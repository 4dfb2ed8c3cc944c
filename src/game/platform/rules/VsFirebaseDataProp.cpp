/*
 * Moves the save file between the device and the signed-in user's cloud document without holding
 * up the frame. UpLoadData, GetSaveDate and DownLoadData each file a Request with an id and a
 * deadline; an upload first has a worker prepare its document, the other two ask the store at
 * once. Store callbacks leave their result under that id in Shared, the one part guarded by a
 * mutex. Update sends prepared uploads, pairs results with requests, expires late ones and then
 * calls the callers back, so a filed request gets no answer unless Update keeps running.
 */
#include "game/platform/rules/VsFirebaseDataProp.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "sdk/PlatformServices.h"
#include "sdk/SignInCrypto.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

// What the store answered, handed from its thread to the frame.
struct VsFirebaseDataProp::Shared {
    std::mutex mutex;
    std::vector<std::pair<int, std::function<std::int64_t()>>> answers;
    // May be called from any thread. The value comes as a function that Update calls after
    // releasing the lock, and only if a request with this id is still waiting.
    void Answer(int id, std::function<std::int64_t()> value) {
        std::lock_guard lock(mutex);
        answers.emplace_back(id, std::move(value));
    }
};

// One request from Add until its answer or its deadline. It is known to the store's callbacks by
// id alone, since it may be erased before they run.
struct VsFirebaseDataProp::Request {
    int id = 0;
    double deadline = 0;
    // Values answer as 1/0 for the bool requests.
    std::function<void(std::int64_t)> answer;
    // Work off the frame before the store is asked (upload: read, check and encode the file).
    std::future<std::optional<FirebaseUserData>> prepared;
    std::string path;
    std::string token;
    // Keeps Update from handing the request to the store a second time. The date and download
    // requests set it as soon as they are filed, because they ask the store themselves.
    bool sent = false;
    // What a request that runs out of time answers: false, or -1 for the date.
    std::int64_t failValue = 0;
};

namespace {

double Now() {
    return eng::Time::RealtimeSinceStartup();
}

std::int64_t Flag(bool ok) {
    return ok ? 1 : 0;
}

} // namespace

VsFirebaseDataProp::VsFirebaseDataProp() : shared_(std::make_shared<Shared>()) {}

// Defined here because Request is complete only in this file, and the unique_ptrs need the full
// type to delete it. Destroying a request whose worker still runs waits for that worker.
VsFirebaseDataProp::~VsFirebaseDataProp() = default;

void VsFirebaseDataProp::Init() {
    sdk::PlatformServices::Documents().SetPersistence(false);
}

std::string VsFirebaseDataProp::DocumentPath(const std::string& uid) {
    // Plain ASCII ranges keep a slash or dot out of the path, so an id can't point to another
    // place in the store. "abC12" gives "USERDATA/abC12"; "a/b", an empty id and one of 129
    // characters all give an empty path.
    if (uid.empty() || uid.size() > 128 || !std::all_of(uid.begin(), uid.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        })) {
        return {};
    }
    return std::string(dbPath) + uid;
}

std::optional<sdk::AuthUser> VsFirebaseDataProp::User() {
    // Static, asked by the cloud save from start-up on, which may run without a root.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr || !root->PluginSystem().LoginProp.fUser) {
        return std::nullopt;
    }
    // A copy, so the fresh token below goes into this request and the login's own user stays as it
    // was.
    sdk::AuthUser user = *root->PluginSystem().LoginProp.fUser;
    // Tokens are short-lived: a fresh one for the same user when the service has one.
    if (auto current = sdk::PlatformServices::Auth().CurrentUser(); current && current->uid == user.uid) {
        user.token = current->token;
    }
    if (DocumentPath(user.uid).empty()) {
        eng::Log::Warning("[Cloud] the signed-in user's id is not letters and digits; nothing goes to the cloud");
        return std::nullopt;
    }
    return user;
}

FirebaseUserData VsFirebaseDataProp::MakeDocument(std::string bytes, std::int64_t saveDate, std::string userid,
                                                  std::int32_t chapter, std::int32_t mergelevel,
                                                  std::string countryCode) {
    FirebaseUserData d;
    // Encoded before the next line moves bytes away; in the other order the text would be made
    // from a moved-from string.
    d.binary_str = sdk::crypto::Base64Encode(bytes);
    d.binary = std::move(bytes);
    d.saveDate = saveDate;
    d.userid = std::move(userid);
    d.chapter = chapter;
    d.mergelevel = mergelevel;
    d.country_code = std::move(countryCode);
    return d;
}

std::optional<std::string> VsFirebaseDataProp::SaveBytesOf(const sdk::CloudDocument& document, const std::string& uid,
                                                           std::string& why) {
    // A copy of another account's document (moved or linked into this one's place) is not this player's save.
    if (uid.empty() || document.userid != uid) {
        why = "it was made for another account";
        return std::nullopt;
    }
    std::string bytes;
    // The text form wins whenever there is one. If it does not decode the document is refused, and
    // binary is not tried in its place.
    if (!document.binary_str.empty()) {
        auto decoded = sdk::crypto::Base64Decode(document.binary_str);
        if (!decoded) {
            why = "its text is not Base64";
            return std::nullopt;
        }
        bytes = std::move(*decoded);
    } else {
        bytes = document.binary;
    }
    // The same check an upload passes before it is sent, repeated here because the stored document
    // may have changed since.
    const SaveFile::Check check = SaveFile::Validate(bytes);
    if (check != SaveFile::Check::Ok) {
        why = std::string(SaveFile::Describe(check));
        return std::nullopt;
    }
    return bytes;
}

// Files a request under a new id, counting from 1. The reference stays good while requests_ grows,
// as each Request has its own heap block, but ends when Update erases it. Callers fill in the
// remaining fields before the next Update.
VsFirebaseDataProp::Request& VsFirebaseDataProp::Add(std::function<void(std::int64_t)> answer) {
    auto request = std::make_unique<Request>();
    request->id = ++nextId_;
    request->deadline = Now() + kTimeoutSeconds;
    request->answer = std::move(answer);
    requests_.push_back(std::move(request));
    return *requests_.back();
}

void VsFirebaseDataProp::UpLoadData(std::function<void(bool)> OnEnd) {
    auto done = [OnEnd](std::int64_t v) {
        if (OnEnd) {
            OnEnd(v != 0);
        }
    };
    // The upload may be asked for while the root is not (yet) there: it then reports a failure.
    GameRoot* root = GameRoot::Instance();
    const auto user = User();
    const std::filesystem::path file = root != nullptr ? root->UserData().GetSaveFilePath() : std::filesystem::path();
    std::error_code ec;
    // Without a root the path is empty, so this return also protects the root calls below.
    if (!user || file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        done(0);
        return;
    }
    // The date, chapter, merge level and country are read here, on the caller's thread. The worker
    // gets copies and touches neither the root nor this object.
    const std::int64_t date = TimeSystem::GetCurTime().Ticks();
    const int chapter = root->MissionSystem().GetChapter();
    const int mergeLevel = root->MergeSystem().GetMergeLevel();
    std::string country = ProjectUtility::GetDeviceCountryCode();
    Request& request = Add(done);
    request.path = DocumentPath(user->uid);
    request.token = user->token;
    request.prepared = std::async(
        std::launch::async,
        [file, date, uid = user->uid, chapter, mergeLevel,
         country = std::move(country)]() -> std::optional<FirebaseUserData> {
            std::string bytes;
            if (!eng::DataFolder::ReadFile(file, SaveFile::kMaxFileBytes, bytes)) {
                eng::Log::Warning("[Cloud] the save file can't be read; nothing uploaded");
                return std::nullopt;
            }
            // Only a save that passes its own checks goes up.
            if (const SaveFile::Check check = SaveFile::Validate(bytes); check != SaveFile::Check::Ok) {
                eng::Log::Warning("[Cloud] the save file is damaged (" + std::string(SaveFile::Describe(check)) +
                                  "); nothing uploaded");
                return std::nullopt;
            }
            // The document holds the save twice, raw and as Base64, which takes 4 characters for
            // every 3 bytes begun. A save of 1000 bytes counts as 1000 + 4 * 334 = 2336.
            if (bytes.size() + 4 * ((bytes.size() + 2) / 3) > sdk::DocumentStore::kMaxDocumentBytes) {
                eng::Log::Warning("[Cloud] the save is larger than a cloud document may be; nothing uploaded");
                return std::nullopt;
            }
            return MakeDocument(std::move(bytes), date, uid, chapter, mergeLevel, country);
        });
}

void VsFirebaseDataProp::GetSaveDate(std::function<void(std::int64_t)> OnReturn) {
    const auto user = User();
    if (!user) {
        if (OnReturn) {
            OnReturn(0);
        }
        return;
    }
    Request& request = Add(std::move(OnReturn));
    request.sent = true;
    // A timeout must not read as 0, which would tell the caller that the account has no cloud
    // save.
    request.failValue = -1;
    const int id = request.id;
    // The callback holds just the id and a weak pointer to Shared. An answer that comes after this
    // object is gone is dropped, and one that comes after the deadline finds no request.
    sdk::PlatformServices::Documents().Get(
        DocumentPath(user->uid), user->token,
        [shared = std::weak_ptr<Shared>(shared_), id](sdk::DocumentStatus status,
                                                      std::optional<sdk::CloudDocument> document) {
            auto s = shared.lock();
            if (!s) {
                return;
            }
            std::int64_t value = -1;
            if (status == sdk::DocumentStatus::NotFound) {
                value = 0;
            } else if (status == sdk::DocumentStatus::Ok && document) {
                // Negative dates become 0, so a stored -1 can't be taken for a failed read.
                value = std::max<std::int64_t>(0, document->saveDate);
            } else {
                eng::Log::Warning(std::string("[Cloud] the save date can't be read: ") + sdk::Describe(status));
            }
            s->Answer(id, [value] { return value; });
        });
}

void VsFirebaseDataProp::DownLoadData(std::function<void(bool)> OnEnd) {
    auto done = [OnEnd](std::int64_t v) {
        if (OnEnd) {
            OnEnd(v != 0);
        }
    };
    // The download may be asked for while the root is not (yet) there: it then reports a failure.
    GameRoot* root = GameRoot::Instance();
    const auto user = User();
    if (!user || root == nullptr) {
        done(0);
        return;
    }
    // Looked up now because the callback may run on the store's thread, where the root must not be
    // asked.
    const std::filesystem::path backup = root->UserData().GetBackUpSaveFilePath("backup");
    Request& request = Add(done);
    request.sent = true;
    const int id = request.id;
    sdk::PlatformServices::Documents().Get(
        DocumentPath(user->uid), user->token,
        [shared = std::weak_ptr<Shared>(shared_), id, backup,
         uid = user->uid](sdk::DocumentStatus status, std::optional<sdk::CloudDocument> document) {
            auto s = shared.lock();
            if (!s) {
                return;
            }
            bool ok = false;
            if (status == sdk::DocumentStatus::NotFound) {
                eng::Log::Info("[Cloud] no cloud save for this account");
            } else if (status != sdk::DocumentStatus::Ok || !document) {
                eng::Log::Warning(std::string("[Cloud] the cloud save can't be read: ") + sdk::Describe(status));
            } else {
                // Checked and written here, off the frame; the local save stays untouched unless all is well.
                std::string why;
                if (auto bytes = SaveBytesOf(*document, uid, why)) {
                    // An empty backup path counts as a failed write. The caller hears true only
                    // once the checked bytes are written.
                    ok = !backup.empty() && eng::DataFolder::WriteFileAtomic(backup, *bytes);
                    if (!ok) {
                        eng::Log::Warning("[Cloud] the downloaded save can't be written");
                    }
                } else {
                    eng::Log::Warning("[Cloud] the cloud save is not a save we can load (" + why +
                                      "); kept the local one");
                }
            }
            s->Answer(id, [ok] { return Flag(ok); });
        });
}

void VsFirebaseDataProp::Update() {
    if (requests_.empty()) {
        return;
    }
    // Uploads whose document is ready go to the store.
    for (auto& request : requests_) {
        // A request without a worker has no valid future, and waiting zero seconds asks for the
        // state without blocking the frame.
        if (request->sent || !request->prepared.valid() ||
            request->prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            continue;
        }
        // Set before the document is taken, because a future gives its result once and get must
        // not be reached again for this request.
        request->sent = true;
        std::optional<FirebaseUserData> document = request->prepared.get();
        const int id = request->id;
        if (!document) {
            // Nothing goes to the store. The failure takes the same road as a store answer and is
            // picked up further down in this same Update.
            shared_->Answer(id, [] { return std::int64_t{0}; });
            continue;
        }
        // The values are matched by position, so their order must follow sdk::CloudDocument.
        // Swapping the two strings binary and binary_str would still compile.
        sdk::CloudDocument out{std::move(document->binary),      document->saveDate, std::move(document->userid),
                               std::move(document->binary_str),  document->chapter,  document->mergelevel,
                               std::move(document->country_code)};
        sdk::PlatformServices::Documents().Set(
            request->path, request->token, std::move(out),
            [shared = std::weak_ptr<Shared>(shared_), id](sdk::DocumentStatus status) {
                if (auto s = shared.lock()) {
                    if (status != sdk::DocumentStatus::Ok) {
                        eng::Log::Warning(std::string("[Cloud] upload failed: ") + sdk::Describe(status));
                    }
                    s->Answer(id, [status] { return Flag(status == sdk::DocumentStatus::Ok); });
                }
            });
    }
    std::vector<std::pair<int, std::function<std::int64_t()>>> answers;
    {
        std::lock_guard lock(shared_->mutex);
        // The lock covers just this swap, so a store callback never waits for the work below.
        answers.swap(shared_->answers);
    }
    const double now = Now();
    std::vector<std::pair<std::function<void(std::int64_t)>, std::int64_t>> calls;
    // Answers are matched before deadlines are checked, so a result that is already here wins over
    // a timeout in the same frame.
    for (auto& [id, value] : answers) {
        const auto it =
            std::find_if(requests_.begin(), requests_.end(), [id = id](const auto& r) { return r->id == id; });
        // No match means the request has already timed out and been answered; the late result is
        // dropped so that the caller is not told twice.
        if (it != requests_.end()) {
            // The callback is moved out first, since the erase destroys the request that owns it.
            calls.emplace_back(std::move((*it)->answer), value());
            requests_.erase(it);
        }
    }
    for (auto it = requests_.begin(); it != requests_.end();) {
        // Also one still preparing its file: dropping it waits for that worker, which only reads the file.
        if (now >= (*it)->deadline) {
            eng::Log::Warning("[Cloud] the cloud did not answer in time");
            calls.emplace_back(std::move((*it)->answer), (*it)->failValue);
            it = requests_.erase(it);
        } else {
            ++it;
        }
    }
    // Answers run last: they may start new requests.
    for (auto& [call, value] : calls) {
        if (call) {
            call(value);
        }
    }
}
