/*
 * Checks that the save file goes to the cloud and comes back byte for byte, and that damaged,
 * foreign or unreachable copies change nothing on disk. SetUp signs in and writes a save, since
 * uploads read the file and not the game's memory. Requests on Cloud() are answered during its
 * Update, so a test makes them, calls Run and then reads bools and dates, where the callbacks
 * collect the answers. A download goes to the backup path and leaves the current save alone.
 */
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/SignInTestSupport.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "sdk/SignInCrypto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

namespace {

std::string Bytes(const std::filesystem::path& path) {
    std::string out;
    eng::DataFolder::ReadFile(path, SaveFile::kMaxFileBytes, out);
    return out;
}

class CloudSaveTest : public platformtest::SignInFixture {
protected:
    void SetUp() override {
        SignInFixture::SetUp();
        SignInAs("ann");
        Data().Save(true);
        // The file has to be complete on disk before a test reads it or uploads it.
        ASSERT_TRUE(Data().WaitForSave());
    }
    std::string Path() { return "USERDATA/" + cloud.UidFor("ann"); }
    std::filesystem::path Backup() { return Data().GetBackUpSaveFilePath("backup"); }

    // Runs the prop's frames until every request is answered, moving the fixture's real-time clock by
    // `seconds` over the run.
    void Run(double seconds = 0) {
        // The limit on frames ends the loop if a request never finishes; the test then fails on
        // its missing answers instead of hanging.
        for (int i = 0; i < 1'000'000 && Cloud().IsBusy(); ++i) {
            Cloud().Update();
            // The upload reads and encodes the file on a worker; give it the core.
            std::this_thread::yield();
            // The time is spread over the first 100 frames, so 11 seconds pass in steps of 0.11.
            // The clock stops moving once all requests are answered.
            if (seconds > 0 && i < 100) {
                clock.Advance(seconds / 100);
            }
        }
    }
    std::function<void(bool)> CollectBool() {
        // Uploads and downloads share one list, in the order of their answers, so a test with both
        // must tell them apart by position.
        return [this](bool ok) { bools.push_back(ok); };
    }
    std::function<void(std::int64_t)> CollectDate() {
        return [this](std::int64_t d) { dates.push_back(d); };
    }
    std::vector<bool> bools;
    std::vector<std::int64_t> dates;
};

TEST(CloudDocumentTest, NBytesGiveTheSevenFieldsAndTheirBase64Text) {
    // The small sizes cover each Base64 padding and the empty file. From 256 bytes on, the pattern
    // i * 37 + 11 takes every byte value, including zero and those above 127.
    for (std::size_t n : {0u, 1u, 2u, 3u, 4u, 5u, 300u, 1001u}) {
        std::string bytes(n, '\0');
        for (std::size_t i = 0; i < n; ++i) {
            bytes[i] = static_cast<char>(i * 37 + 11);
        }
        const FirebaseUserData d = VsFirebaseDataProp::MakeDocument(bytes, 637'000'000'000'000'000, "Uid1", 3, 7, "KR");
        EXPECT_EQ(d.binary, bytes);
        // Every started group of three bytes gives four characters: 4 bytes make 4 * (6 / 3) = 8,
        // and none make 0.
        EXPECT_EQ(d.binary_str.size(), 4 * ((n + 2) / 3)) << n;
        // The fallback is not empty, so a failed decode cannot pass for the right result when n is
        // 0.
        EXPECT_EQ(sdk::crypto::Base64Decode(d.binary_str).value_or("?"), bytes);
        EXPECT_EQ(d.saveDate, 637'000'000'000'000'000);
        EXPECT_EQ(d.userid, "Uid1");
        EXPECT_EQ(d.chapter, 3);
        EXPECT_EQ(d.mergelevel, 7);
        EXPECT_EQ(d.country_code, "KR");
    }
    struct Case {
        const char* uid;
        const char* path;
    };
    // The uid becomes a segment of the document path, so a slash, dots or a space give an empty
    // path instead of one that points elsewhere.
    for (const Case c :
         {Case{"abcXYZ019", "USERDATA/abcXYZ019"}, Case{"", ""}, Case{"../x", ""}, Case{"a/b", ""}, Case{"a b", ""}}) {
        EXPECT_EQ(VsFirebaseDataProp::DocumentPath(c.uid), c.path) << c.uid;
    }
}

TEST_F(CloudSaveTest, AnUploadCarriesTheSaveFileAsItIsOnDisk) {
    const std::int64_t before = TimeSystem::GetCurTime().Ticks();
    Cloud().UpLoadData(CollectBool());
    Run();
    EXPECT_EQ(bools, std::vector<bool>{true});
    ASSERT_EQ(cloud.documents.count(Path()), 1u);
    const sdk::CloudDocument& doc = cloud.documents[Path()];
    const std::string file = Bytes(Data().GetSaveFilePath());
    EXPECT_EQ(doc.binary, file);
    EXPECT_EQ(sdk::crypto::Base64Decode(doc.binary_str).value_or(""), file);
    EXPECT_EQ(doc.userid, cloud.UidFor("ann"));
    EXPECT_GE(doc.saveDate, before);
    EXPECT_LE(doc.saveDate, TimeSystem::GetCurTime().Ticks());
    EXPECT_EQ(doc.chapter, root->MissionSystem().GetChapter());
    EXPECT_EQ(doc.mergelevel, root->MergeSystem().GetMergeLevel());
}

TEST_F(CloudSaveTest, ADamagedSaveOnDiskNeverGoesUp) {
    std::string file = Bytes(Data().GetSaveFilePath());
    // Flips one bit and keeps the length, so the damage can be found only by checking the content.
    // With no set counted below, the upload stops before it reaches the cloud.
    file[file.size() - 1] ^= 0x40;
    ASSERT_TRUE(eng::DataFolder::WriteFileAtomic(Data().GetSaveFilePath(), file));
    Cloud().UpLoadData(CollectBool());
    Run();
    EXPECT_EQ(bools, std::vector<bool>{false});
    EXPECT_EQ(documents.sets, 0);
}

TEST_F(CloudSaveTest, WithoutACloudSaveTheDateIsZeroAndADownloadFailsAndWritesNothing) {
    Cloud().GetSaveDate(CollectDate());
    Cloud().DownLoadData(CollectBool());
    Run();
    // Zero means that the cloud answered and holds no save; a cloud that cannot be reached gives
    // -1 instead, as a later test shows.
    EXPECT_EQ(dates, std::vector<std::int64_t>{0});
    EXPECT_EQ(bools, std::vector<bool>{false});
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

TEST_F(CloudSaveTest, AGoodCloudCopyBecomesTheBackupExactly) {
    Cloud().UpLoadData(CollectBool());
    Run();
    const std::string uploaded = cloud.documents[Path()].binary;
    Cloud().GetSaveDate(CollectDate());
    Cloud().DownLoadData(CollectBool());
    Run();
    EXPECT_EQ(dates, std::vector<std::int64_t>{cloud.documents[Path()].saveDate});
    // The first true is the upload's, the second the download's.
    EXPECT_EQ(bools, (std::vector<bool>{true, true}));
    EXPECT_EQ(Bytes(Backup()), uploaded);
}

TEST_F(CloudSaveTest, TruncatedAlteredForeignOrUnreadableCopiesWriteNothing) {
    const std::string good = Bytes(Data().GetSaveFilePath());
    std::string altered = good;
    altered[altered.size() / 2] ^= 1;
    std::string badMagic = good;
    badMagic[0] = 'X';
    const std::string mine = cloud.UidFor("ann");
    struct Case {
        const char* name;
        std::string binary;
        std::string text;
        std::string userid;
    };
    // Each row fills either the raw bytes or the Base64 text, so both ways of reading a document
    // are tried. The last two hold a sound save and must fail on the userid alone, whether it
    // names another account or none.
    const Case cases[] = {
        {"truncated", {}, sdk::crypto::Base64Encode(good.substr(0, good.size() / 2)), mine},
        {"altered", {}, sdk::crypto::Base64Encode(altered), mine},
        {"foreign", {}, sdk::crypto::Base64Encode(std::string("PK\3\4 not a save at all, a zip perhaps")), mine},
        {"another game's magic", {}, sdk::crypto::Base64Encode(badMagic), mine},
        {"text that is not Base64", {}, "VkRBVA==!!", mine},
        {"a damaged byte field", altered, "", mine},
        // A sound save, but copied from another account's document.
        {"another account's copy", {}, sdk::crypto::Base64Encode(good), "Bob0000000000000000000000000"},
        {"a copy naming no account", good, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::CloudDocument doc;
        doc.binary = c.binary;
        doc.binary_str = c.text;
        doc.userid = c.userid;
        doc.saveDate = 5;
        // The document lies at the signed-in player's own path, so finding it there is not enough
        // to accept it.
        cloud.documents[Path()] = doc;
        bools.clear();
        Cloud().DownLoadData(CollectBool());
        Run();
        EXPECT_EQ(bools, std::vector<bool>{false});
        EXPECT_FALSE(std::filesystem::exists(Backup()));
        EXPECT_EQ(Bytes(Data().GetSaveFilePath()), good);
    }
}

TEST_F(CloudSaveTest, AnUnreachableCloudAnswersEachRequestOnceWithinTenSeconds) {
    struct Case {
        const char* name;
        bool silent;
        bool offline;
        double seconds;
    };
    // The silent cloud needs the clock to pass the ten-second limit, so its run advances 11
    // seconds; the refusal needs no time at all.
    for (const Case c : {Case{"refused at once", false, true, 0}, Case{"never answers", true, false, 11}}) {
        SCOPED_TRACE(c.name);
        documents.silent = c.silent;
        documents.offline = c.offline;
        bools.clear();
        dates.clear();
        const double start = eng::Time::RealtimeSinceStartup();
        Cloud().GetSaveDate(CollectDate());
        Cloud().DownLoadData(CollectBool());
        Cloud().UpLoadData(CollectBool());
        // These frames pass without moving the clock, so an answer here would come from counting
        // frames instead of time.
        if (c.silent) {
            // Not before the time is up.
            for (int i = 0; i < 50; ++i) {
                Cloud().Update();
                std::this_thread::yield();
            }
            EXPECT_TRUE(dates.empty());
        }
        Run(c.seconds);
        EXPECT_LE(eng::Time::RealtimeSinceStartup() - start, 11.0);
        EXPECT_EQ(dates, std::vector<std::int64_t>{-1});
        EXPECT_EQ(bools, (std::vector<bool>{false, false}));
        // A late answer finds nobody waiting.
        clock.Advance(30);
        Cloud().Update();
        EXPECT_EQ(dates.size(), 1u);
    }
}

TEST_F(CloudSaveTest, NobodySignedInAnswersAtOnceWithoutAskingTheCloud) {
    Login().fUser.reset();
    Cloud().GetSaveDate(CollectDate());
    Cloud().DownLoadData(CollectBool());
    Cloud().UpLoadData(CollectBool());
    // Read without a Run, so the callbacks must be called inside the requests themselves. The date
    // is 0, as for a player without a cloud save, and not the -1 of a failure.
    EXPECT_EQ(dates, std::vector<std::int64_t>{0});
    EXPECT_EQ(bools, (std::vector<bool>{false, false}));
    EXPECT_EQ(documents.gets + documents.sets, 0);
}

} // namespace
