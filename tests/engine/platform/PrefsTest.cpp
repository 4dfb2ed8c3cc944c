/*
 * Exercises preference storage against a real prefs.json in a temporary data folder. Most tests
 * drive PrefsStore directly: they write with one instance, then read with a second one, so the
 * values must have come through the file. Others put damaged or unreadable content at that path
 * and check what is loaded, logged, moved aside and saved. The last test goes through the static
 * Prefs calls, which need a live Engine and reach the same file.
 */
#include "engine/platform/Prefs.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PrefsStore.h"

#include "engine/platform/PlatformTestSupport.h"
#include "support/engine/HostileFiles.h"
#include "support/engine/Watchdog.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    // The result of ReadFile is dropped, so a failed read shows up in the callers as text that
    // doesn't match.
    std::string ReadAll(const std::filesystem::path& path) {
        std::string text;
        DataFolder::ReadFile(path, 1 << 20, text);
        return text;
    }

    // Must stay declared before file_, whose initializer calls folder_.Path(). Members are built
    // in declaration order.
    ScopedDataFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "prefs.json";
};

TEST_F(PrefsTest, TypedValuesRoundTripThroughTheFile) {
    {
        // This store is gone before the next one is built, so the checks below can't be answered
        // from its memory.
        PrefsStore prefs(file_);
        prefs.SetInt("coins", -42);
        prefs.SetFloat("volume", 0.1f);
        prefs.SetString("LoginPlatform", "Google \xed\x95\x9c");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
    }
    PrefsStore prefs(file_);
    EXPECT_EQ(prefs.GetInt("coins"), -42);
    // The exact comparison is intended: 0.1f has no exact binary form, so the file must carry
    // enough digits to give back the very same float.
    EXPECT_EQ(prefs.GetFloat("volume"), 0.1f);
    EXPECT_EQ(prefs.GetString("LoginPlatform"), "Google \xed\x95\x9c");
    EXPECT_FALSE(prefs.HasKey("gone"));
    // Absent keys and keys of another type answer the caller's default.
    EXPECT_EQ(prefs.GetInt("absent", 7), 7);
    EXPECT_EQ(prefs.GetInt("volume", 7), 7);
    EXPECT_EQ(prefs.GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("coins", "dflt"), "dflt");
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("coins"));
}

TEST_F(PrefsTest, CrashBeforeRenameLeavesTheOldValuesReadable) {
    {
        PrefsStore prefs(file_);
        prefs.SetInt("level", 1);
        ASSERT_TRUE(prefs.Save());
        prefs.SetInt("level", 2);
        // The write stops after the temporary file is on disk, as if the process died there.
        DataFolder::SetBeforeRenameHook([](const std::filesystem::path&) { return false; });
        EXPECT_FALSE(prefs.Save());
        // The hook is static state of DataFolder. Left in place, it would make later saves in this
        // process fail too.
        DataFolder::SetBeforeRenameHook(nullptr);
    }
    const auto temp = DataFolder::TempPathFor(file_);
    ASSERT_TRUE(std::filesystem::exists(temp));
    // The new value reached the temporary file, so the failure happened after the write and before
    // the rename, which is the moment under test.
    EXPECT_NE(ReadAll(temp).find('2'), std::string::npos);

    // Loading takes the old file, where level is still 1, and also removes the leftover temporary
    // file. That is why its existence is checked before this line.
    PrefsStore reloaded(file_);
    EXPECT_EQ(reloaded.GetInt("level"), 1);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(PrefsTest, CorruptFileIsKeptAsideBeforeAnythingOverwritesIt) {
    // An object cut off midway, valid JSON whose root is not an object, and raw zero bytes. The
    // last needs its explicit length of 3, since a plain literal would end at the first zero and
    // give an empty string.
    const std::string damaged[] = {"{\"level\": 3,", "[1, 2]", std::string("\0\0\0", 3)};
    for (const std::string& bytes : damaged) {
        ASSERT_TRUE(DataFolder::WriteFileAtomic(file_, bytes));
        ScopedLogCapture log;
        PrefsStore prefs(file_);
        EXPECT_FALSE(prefs.HasKey("level"));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        auto aside = file_;
        aside += ".corrupt";
        // From the second pass on, a .corrupt file from the pass before is already there, so this
        // also requires that newer damage replaces the older copy.
        EXPECT_EQ(ReadAll(aside), bytes);
        prefs.SetInt("level", 4);
        ASSERT_TRUE(prefs.Save());
        // Saving writes prefs.json again but must leave the kept copy untouched.
        EXPECT_EQ(ReadAll(aside), bytes);
        EXPECT_EQ(PrefsStore(file_).GetInt("level"), 4);
    }
}

TEST_F(PrefsTest, BadInputIsRefusedWithoutHarm) {
    // Values that don't fit the asked type, written by hand or by an older build.
    ASSERT_TRUE(DataFolder::WriteFileAtomic(file_, R"({"big": 5000000000, "neg": -5000000000, "f": 1e300})"));
    PrefsStore prefs(file_);
    // 5000000000 is above the 32-bit maximum of 2147483647, and 1e300 is far above the float
    // maximum of about 3.4e38. The getters answer the default rather than a wrapped or infinite
    // value.
    EXPECT_EQ(prefs.GetInt("big", -1), -1);
    EXPECT_EQ(prefs.GetInt("neg", -1), -1);
    EXPECT_EQ(prefs.GetFloat("f", -1.0f), -1.0f);
    // Capture starts after the reads above, so the two warnings counted below belong to the NaN
    // value and the empty key.
    ScopedLogCapture log;
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetInt("", 1);
    EXPECT_FALSE(prefs.HasKey("nan"));
    EXPECT_FALSE(prefs.HasKey(""));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // Invalid UTF-8 can't crash the writer.
    prefs.SetString("raw", "\xff\xfe");
    EXPECT_TRUE(prefs.Save());
}

// Whatever sits where prefs.json should be, the game starts with empty preferences after one log line. A
// file with bad content is kept aside and replaced on the next save; a file that can't be opened, or
// something other than a file, is never opened for reading (a pipe would block), never moved and never
// saved over.
TEST_F(PrefsTest, HostileFilesGiveEmptyPreferencesAndOneLineWithoutCrashOrHang) {
    using test::Hostile;
    const std::string sound = R"({"level": 5})";
    // Lies beside the temporary data folder, not in it, so the folder's own cleanup doesn't reach
    // it and the test removes it at the end.
    const auto outside = folder_.Path().parent_path() / (folder_.Path().filename().string() + "-outside");
    struct Case {
        Hostile kind;
        // Text that has to appear in exactly one log line, so the message must name the actual
        // cause.
        const char* logged;
        bool setAside; // kept as .corrupt and saved over; otherwise left exactly as it is
        const char* typeAfter;
    };
    const Case cases[] = {
        {Hostile::DeepNesting, "nested deeper than 128 levels", true, "file"},
        {Hostile::HugeSize, "bytes, more than", true, "file"},
        {Hostile::Fifo, "is a named pipe, not a regular file", false, "pipe"},
        {Hostile::Directory, "is a folder, not a regular file", false, "folder"},
        {Hostile::SymlinkOut, "is a symbolic link, not a regular file", false, "link"},
        {Hostile::NoPermission, "Permission denied", false, "file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::ToString(c.kind));
        test::PlaceHostile(c.kind, file_, sound, outside, PrefsStore::kMaxFileBytes);
        test::RunBounded(std::string("prefs with ") + test::ToString(c.kind), 20, [&] {
            ScopedLogCapture log;
            PrefsStore prefs(file_);
            // The link target and the unreadable file hold a valid level of 5, as the checks below
            // confirm, so finding the key here would mean that the store had read through them.
            EXPECT_FALSE(prefs.HasKey("level"));
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_EQ(log.Count(c.logged), 1);
            // No line echoes what the file holds.
            for (const LogEntry& line : log.Entries()) {
                EXPECT_LT(line.message.size(), 400u);
            }
            prefs.SetInt("level", 6);
            // Save succeeds just where the bad file was moved out of the way. Otherwise it must
            // report failure and leave the entry as it is, which the type check below confirms.
            EXPECT_EQ(prefs.Save(), c.setAside);
        });
        EXPECT_EQ(test::TypeAt(file_), c.typeAfter);
        auto aside = file_;
        aside += ".corrupt";
        EXPECT_EQ(std::filesystem::exists(aside), c.setAside);
        if (c.kind == Hostile::SymlinkOut) {
            EXPECT_EQ(ReadAll(outside / "prefs.json"), sound);
        }
        if (c.kind == Hostile::NoPermission) {
            // Read access has to come back before the content can be compared.
            std::filesystem::permissions(file_,
                                         std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            EXPECT_EQ(ReadAll(file_), sound);
        }
        std::error_code ec;
        // Each case needs an empty place. remove_all also copes with the folder case, and for a
        // symbolic link it deletes the link, not its target. A .corrupt file left behind would
        // break the existence check of a later case.
        std::filesystem::remove_all(file_, ec);
        std::filesystem::remove(aside, ec);
    }
    std::filesystem::remove_all(outside);
}

TEST_F(PrefsTest, StaticApiUsesTheEngineAndSavesOnShutdown) {
    {
        Engine engine;
        Prefs::SetString("server_segment", "whale");
        Prefs::SetInt("MurlLastVersion", 12);
        EXPECT_EQ(Prefs::GetString("server_segment"), "whale");
        // Setting values doesn't touch the disk. Since Save isn't called in this block, the file
        // found after it was written while the engine shut down.
        EXPECT_FALSE(std::filesystem::exists(file_));
    }
    ASSERT_TRUE(std::filesystem::exists(file_));
    Engine engine;
    EXPECT_EQ(Prefs::GetString("server_segment"), "whale");
    EXPECT_EQ(Prefs::GetInt("MurlLastVersion"), 12);
    Prefs::DeleteKey("server_segment");
    EXPECT_TRUE(Prefs::Save());
    // A separate store reads the file while the engine is still alive, so the deletion must have
    // been written by the explicit Save and not by shutdown.
    EXPECT_FALSE(PrefsStore(file_).HasKey("server_segment"));
}

} // namespace
} // namespace eng
