/*
 * Tests JSON files that several writers share: two real processes working on one cloud folder, a
 * single file that gets damaged or blocked, and temporary copies left by a writer that stopped.
 * The first test forks children that can't report through gtest, so each writes its results to a
 * file and the parent compares these with the shared accounts. Document calls answer through
 * callbacks, which the tests turn into plain waits with a small helper. The other tests prepare a
 * folder by hand, make one change and check what was touched.
 */
#include "sdk/SharedJsonFile.h"
#include "engine/platform/PlatformTestSupport.h"
#include "sdk/LocalCloud.h"
#include "sdk/LocalSignIn.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// A file that can't be opened gives an empty text, so a missing report shows up as one without its
// closing line.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Hands one value from a callback to the code waiting for it. The value is kept, so it makes no
// difference whether Set or Get comes first, but Get blocks for good if Set is never called.
template <class T>
class Wait {
public:
    void Set(T v) {
        std::lock_guard l(m_);
        value_ = std::move(v);
        cv_.notify_all();
    }
    T Get() {
        std::unique_lock l(m_);
        cv_.wait(l, [this] { return value_.has_value(); });
        // Returns a copy made under the lock, so the stored value stays and Get can be called
        // again.
        return *value_;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    std::optional<T> value_;
};

constexpr int kAccounts = 12;
constexpr int kUploads = 20;
constexpr std::size_t kSaveBytes = 64 * 1024;

// One process's share of the work: accounts made and a document uploaded and read back over and over. The
// names it made and the uploads or reads that went wrong go to its report file (a child can't use gtest).
void ChildWork(int child, const std::filesystem::path& cloud, const std::filesystem::path& report) {
    // Each child has a device folder of its own, so the cloud folder is the only place where the
    // two meet.
    eng::TempDir device;
    sdk::LocalSecureStore secrets(device.Path());
    sdk::LocalAccounts accounts(cloud, device.Path(), secrets);
    std::ostringstream out;
    sdk::LocalDocumentStore store(cloud, [](const std::string& token) { return token; });
    int bad = 0;
    // Runs up to the larger of the two counts: with 12 accounts and 20 uploads, rounds 0 to 11 do
    // both and rounds 12 to 19 only upload.
    for (int i = 0; i < kAccounts || i < kUploads; ++i) {
        if (i < kAccounts) {
            // The child's number is part of the name, such as "c1n3", so the two children never
            // ask for the same account.
            const std::string name = "c" + std::to_string(child) + "n" + std::to_string(i);
            std::string why;
            if (accounts.CreateAccount(name, "pw", why)) {
                out << name << "\n";
            }
        }
        if (i < kUploads) {
            sdk::CloudDocument doc;
            // Child 0 fills its document with 'a' and child 1 with 'b', so a mixture of two
            // uploads can be told from a whole one.
            doc.binary = std::string(kSaveBytes, static_cast<char>('a' + child));
            doc.userid = "shared";
            Wait<sdk::DocumentStatus> set;
            store.Set("USERDATA/shared", "shared", doc, [&](sdk::DocumentStatus s) { set.Set(s); });
            // Waiting here keeps the captured local alive until the callback has set it, and makes
            // sure the upload is done before the read starts.
            bad += set.Get() == sdk::DocumentStatus::Ok ? 0 : 1;
            Wait<std::optional<sdk::CloudDocument>> got;
            store.Get("USERDATA/shared", "shared", [&](sdk::DocumentStatus s, std::optional<sdk::CloudDocument> d) {
                got.Set(s == sdk::DocumentStatus::Ok ? std::move(d) : std::nullopt);
            });
            // Whole: one writer's bytes, all of them.
            const auto read = got.Get();
            // Either child's letter is accepted, as both write the same document. The size is
            // compared first, so taking the first byte is valid.
            const bool whole = read && read->binary.size() == kSaveBytes &&
                               read->binary.find_first_not_of(read->binary[0]) == std::string::npos;
            bad += whole ? 0 : 1;
        }
    }
    // Written last, so this line also tells the parent that the child got through all its rounds.
    out << "bad " << bad << "\n";
    std::ofstream(report) << out.str();
}

// Runs two processes against one cloud folder and then checks that each account reported as
// created is in the shared file, and that the file holds no others.
TEST(SharedCloudFilesTest, TwoProcessesCreatingAccountsAndUploadingAtOnceLoseNothing) {
    eng::TempDir cloud;
    eng::TempDir reports;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit, so it runs neither the rest of the tests nor the
        // destructors of the parent's temporary folders, which would delete them under the other
        // process.
        if (pid == 0) {
            ChildWork(child, cloud.Path(), reports.Path() / std::to_string(child));
            ::_exit(0);
        }
        children.push_back(pid);
    }
    // Bounded: a child stuck on a lock is ended and the test fails.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (const pid_t pid : children) {
        int status = 0;
        // With WNOHANG the call returns 0 while the child still runs. The deadline is one for both
        // children, not a new one for each.
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                ADD_FAILURE() << "a child did not finish in time";
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // A child ended by a signal did not exit normally, so a crash fails here just as a kill
        // after the deadline does.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto accounts = nlohmann::json::parse(FileText(cloud.Path() / "accounts" / "accounts.json"));
    int created = 0;
    for (int child = 0; child < 2; ++child) {
        std::istringstream report(FileText(reports.Path() / std::to_string(child)));
        std::string line;
        bool ended = false;
        while (std::getline(report, line)) {
            // Account names begin with "c", so none can be taken for this closing line.
            if (line.rfind("bad ", 0) == 0) {
                EXPECT_EQ(line, "bad 0") << "child " << child;
                ended = true;
                continue;
            }
            ++created;
            EXPECT_TRUE(accounts.contains(line)) << line << " answered true and is gone";
        }
        EXPECT_TRUE(ended) << "child " << child << " wrote no report";
    }
    // The names reported and the entries in the file must both come to 24, so a lost account and
    // an extra one are both noticed.
    EXPECT_EQ(created, 2 * kAccounts);
    EXPECT_EQ(accounts.size(), static_cast<std::size_t>(2 * kAccounts));
    // No temporary file of a finished write is left behind.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(cloud.Path())) {
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    }
}

// Follows one file through three states: damaged content, a folder in its place, and a folder in
// place of its lock. Damage is recovered from, while the two folders make the change fail.
TEST(SharedCloudFilesTest, AChangeRefusesWhatIsNotAFileAndSetsADamagedOneAside) {
    eng::TempDir folder;
    const auto path = folder.Path() / "list.json";
    sdk::SharedJsonFile file(path, "[Test] list");
    const auto add = [](nlohmann::json& j) {
        j["k"] = 1;
        return true;
    };
    ASSERT_TRUE(file.Update(add));
    EXPECT_EQ(file.Read()["k"], 1);

    std::ofstream(path, std::ios::trunc) << "{\"k\": [[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]}";
    EXPECT_TRUE(file.Read().empty());
    // The change starts again from an empty document, and the old text is kept beside it under the
    // name ending in ".damaged".
    ASSERT_TRUE(file.Update(add));
    EXPECT_EQ(file.Read()["k"], 1);
    EXPECT_NE(FileText(folder.Path() / "list.json.damaged").find("[[[["), std::string::npos);

    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    // A folder isn't treated as damaged content: the change is refused and the folder stays where
    // it is.
    EXPECT_FALSE(file.Update(add));
    EXPECT_TRUE(std::filesystem::is_directory(path));
    std::filesystem::remove(path);
    std::filesystem::remove(folder.Path() / "list.json.lock");
    std::filesystem::create_directory(folder.Path() / "list.json.lock");
    // Without a usable lock nothing may be written, so the list file must not appear either.
    EXPECT_FALSE(file.Update(add));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// A writer killed between its temporary copy and the rename leaves the copy behind. The next change of the file
// (under its lock) clears what is surely dead, and an upload clears what nobody has touched for long; nothing
// else next to them goes, and nothing is followed through a link.
TEST(SharedCloudFilesTest, CopiesLeftByAStoppedWriterAreClearedAndNothingElse) {
    eng::TempDir folder;
    const auto outside = folder.Path() / "outside.txt";
    std::ofstream(outside) << "keep";
    struct Case {
        const char* name;
        bool cleared;
    };
    // Only the full pattern is cleared: this file's name, sixteen lower-case hex digits, then
    // ".tmp". The others each miss it in one way: upper case, fifteen digits, no digits, another
    // file's name, or something after the ending.
    const Case cases[] = {
        {"list.json.0123456789abcdef.tmp", true},
        {"list.json.fedcba9876543210.tmp", true},
        {"list.json.0123456789ABCDEF.tmp", false},
        {"list.json.0123456789abcde.tmp", false},
        {"list.json.tmp", false},
        {"other.json.0123456789abcdef.tmp", false},
        {"list.json.0123456789abcdef.tmp.bak", false},
    };
    for (const Case& c : cases) {
        std::ofstream(folder.Path() / c.name) << "half a file";
    }
    // These two names do fit the pattern, so only the type of the entry can save them: a link and
    // a folder are left alone.
    const auto asLink = folder.Path() / "list.json.00000000000000aa.tmp";
    std::filesystem::create_symlink(outside, asLink);
    const auto asFolder = folder.Path() / "list.json.00000000000000bb.tmp";
    std::filesystem::create_directory(asFolder);

    sdk::SharedJsonFile file(folder.Path() / "list.json", "[Test] list");
    ASSERT_TRUE(file.Update([](nlohmann::json& j) {
        j["k"] = 1;
        return true;
    }));
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder.Path() / c.name), !c.cleared) << c.name;
    }
    EXPECT_TRUE(std::filesystem::is_symlink(asLink));
    EXPECT_TRUE(std::filesystem::is_directory(asFolder));
    EXPECT_EQ(FileText(outside), "keep");

    // Uploads take no lock: a fresh copy may be another writer's, under way.
    const auto documents = folder.Path() / "cloud" / "cloud" / "USERDATA";
    std::filesystem::create_directories(documents);
    const auto fresh = documents / "ann1.json.1111111111111111.tmp";
    const auto stale = documents / "ann1.json.2222222222222222.tmp";
    std::ofstream(fresh) << "under way";
    std::ofstream(stale) << "left";
    // The copy is dated back an hour, so the test needn't wait for it to grow old.
    std::filesystem::last_write_time(stale, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // The token is turned into itself, so the "ann1" passed to Set matches the user id in the
    // document.
    sdk::LocalDocumentStore store(folder.Path() / "cloud", [](const std::string& token) { return token; });
    sdk::CloudDocument doc;
    doc.binary = "save";
    doc.userid = "ann1";
    Wait<sdk::DocumentStatus> set;
    store.Set("USERDATA/ann1", "ann1", doc, [&](sdk::DocumentStatus s) { set.Set(s); });
    ASSERT_EQ(set.Get(), sdk::DocumentStatus::Ok);
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_FALSE(std::filesystem::exists(stale));
}

} // namespace
