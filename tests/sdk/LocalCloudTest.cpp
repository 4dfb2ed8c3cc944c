/*
 * Puts damaged files where the local document store keeps one user's save and checks the status,
 * document and warnings that come back. Fetch turns the store's callback into a return value. The
 * store is given a token check that returns the token itself, so "ann1" opens USERDATA/ann1 and
 * the tests turn on the file alone. The same path is used for special file kinds first, then for
 * single fields of the wrong kind, then for whole files that are no object.
 */
#include "sdk/LocalCloud.h"
#include "engine/base/Log.h"
#include "engine/platform/PlatformTestSupport.h"
#include "support/engine/HostileFiles.h"
#include "support/engine/Watchdog.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>

namespace {

using eng::test::Hostile;

struct Got {
    sdk::DocumentStatus status = sdk::DocumentStatus::Unavailable;
    std::optional<sdk::CloudDocument> document;
};

Got Fetch(sdk::LocalDocumentStore& store, const std::string& path) {
    std::mutex m;
    std::condition_variable cv;
    std::optional<Got> got;
    // Drops the nine characters of "USERDATA/", so "USERDATA/ann1" is asked for with the token
    // "ann1". A path shorter than that would throw.
    store.Get(path, path.substr(9), [&](sdk::DocumentStatus s, std::optional<sdk::CloudDocument> d) {
        std::lock_guard l(m);
        got = Got{s, std::move(d)};
        // Notifies with the lock held: Fetch can't return and destroy the condition variable until
        // this callback has let go of the mutex.
        cv.notify_all();
    });
    std::unique_lock l(m);
    // The predicate covers an answer that arrives before the wait begins. There is no time limit
    // here, so a caller that needs one wraps the call in RunBounded.
    cv.wait(l, [&] { return got.has_value(); });
    return *got;
}

sdk::CloudDocument Doc(const std::string& userid, const std::string& bytes) {
    sdk::CloudDocument d;
    d.binary = bytes;
    d.userid = userid;
    d.saveDate = 7;
    d.chapter = 2;
    return d;
}

// A document file of every hostile kind: the store answers, never throws or hangs, never hands out another
// account's document, and reads a field of the wrong kind as absent.
TEST(LocalCloudDocumentsTest, HostileDocumentFilesAnswerWithoutThrowHangOrAnotherAccountsSave) {
    eng::TempDir cloud;
    const auto outside = cloud.Path().parent_path() / (cloud.Path().filename().string() + "-outside");
    // Tokens here are the user id itself, to show the reader alone.
    sdk::LocalDocumentStore store(cloud.Path(), [](const std::string& token) { return token; });
    const std::string path = "USERDATA/ann1";
    const auto file = cloud.Path() / "cloud" / "USERDATA" / "ann1.json";
    // A readable save of another user, handed over as the text to place, so that a wrongly
    // accepted file would show up as a document.
    const std::string bobs = sdk::LocalDocumentStore::EncodeDocument(Doc("bob2", "the save of bob"));

    struct KindCase {
        Hostile kind;
        sdk::DocumentStatus expected;
    };
    for (const KindCase c : {KindCase{Hostile::DeepNesting, sdk::DocumentStatus::Unavailable},
                             KindCase{Hostile::HugeSize, sdk::DocumentStatus::Unavailable},
                             KindCase{Hostile::Fifo, sdk::DocumentStatus::Unavailable},
                             KindCase{Hostile::Directory, sdk::DocumentStatus::Unavailable},
                             KindCase{Hostile::SymlinkOut, sdk::DocumentStatus::Unavailable},
                             KindCase{Hostile::SymlinkToNeighbour, sdk::DocumentStatus::Unavailable}}) {
        SCOPED_TRACE(eng::test::ToString(c.kind));
        eng::test::PlaceHostile(c.kind, file, bobs, outside, 4 * sdk::DocumentStore::kMaxDocumentBytes);
        eng::test::RunBounded(std::string("a document as ") + eng::test::ToString(c.kind), 20, [&] {
            eng::ScopedLogCapture log;
            const Got got = Fetch(store, path);
            EXPECT_EQ(got.status, c.expected);
            EXPECT_FALSE(got.document.has_value());
            EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
        });
        std::error_code ec;
        std::filesystem::remove_all(file, ec);
    }

    // Every field given a value of every kind.
    const char* fields[] = {"binary", "saveDate", "userid", "binary_str", "chapter", "mergelevel", "country_code"};
    for (const char* field : fields) {
        for (const std::string& value : eng::test::EveryJsonKind()) {
            SCOPED_TRACE(std::string(field) + " = " + value.substr(0, 40));
            auto json = nlohmann::json::parse(sdk::LocalDocumentStore::EncodeDocument(Doc("ann1", "save")));
            // Starts from a sound document each time, so only this one field is wrong, and the
            // document as a whole must still be read.
            json[field] = nlohmann::json::parse(value);
            std::ofstream(file, std::ios::trunc) << json.dump();
            const Got got = Fetch(store, path);
            ASSERT_EQ(got.status, sdk::DocumentStatus::Ok);
            // Holds for negative numbers and for other kinds of value alike: what reaches the
            // caller is zero or more.
            EXPECT_GE(got.document->saveDate, 0);
            EXPECT_GE(got.document->chapter, 0);
            EXPECT_GE(got.document->mergelevel, 0);
        }
    }
    for (const std::string& text : eng::test::EveryJsonKind()) {
        // An object is left out because it still reads as a document, with its unknown or missing
        // fields absent, and so isn't Unavailable.
        if (text.front() == '{') {
            continue;
        }
        std::ofstream(file, std::ios::trunc) << text;
        EXPECT_EQ(Fetch(store, path).status, sdk::DocumentStatus::Unavailable) << text.substr(0, 40);
    }
    std::filesystem::remove_all(outside);
}

} // namespace
