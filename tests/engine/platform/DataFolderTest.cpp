/*
 * Checks where the game's data folder is placed, which file names are accepted in it, and how
 * files are written and read there. Writes go to a temporary file that is renamed over the target,
 * so the tests look at what is left beside the target as well as at its contents. The override and
 * the rename hook are static state on DataFolder, which a test has to clear again once it is done
 * with them.
 */
#include "engine/platform/DataFolder.h"
#include "engine/base/Log.h"

#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace eng {
namespace {

TEST(DataFolderTest, FolderComesFromTheEnvironmentInOrder) {
    TempDir dir;
    const std::string root = dir.Path().string();
    struct Case {
        const char* label;
        // No value and an empty string are different inputs with the same outcome: both pass the
        // choice on to the next variable.
        std::optional<std::string> pellorin, xdg, home;
        std::string expected;
    };
    // The game's own variable is used as it stands, while the XDG folder gets "pellorin" added and
    // the home folder ".local/share/pellorin". A relative XDG path is passed over instead of being
    // resolved against the working directory.
    const Case cases[] = {
        {"own variable wins", root + "/own", root + "/xdg", root + "/home", root + "/own"},
        {"then XDG", std::nullopt, root + "/xdg", root + "/home", root + "/xdg/pellorin"},
        {"relative XDG is ignored", std::nullopt, "relative/xdg", root + "/home", root + "/home/.local/share/pellorin"},
        {"then HOME", std::string(), std::string(), root + "/home", root + "/home/.local/share/pellorin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScopedEnv env;
        env.Set("PELLORIN_DATA_DIR", c.pellorin);
        env.Set("XDG_DATA_HOME", c.xdg);
        env.Set("HOME", c.home);
        const auto folder = DataFolder::Path();
        EXPECT_EQ(folder, std::filesystem::path(c.expected));
        // Created on first use and private to the player.
        struct stat info {};
        // Asking for the path is enough to create the folder. If stat fails, the fields read below
        // are not filled in, hence the assertion.
        ASSERT_EQ(stat(folder.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask drops the file type bits and leaves the permissions: everything for the owner,
        // nothing for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    // The test override beats everything.
    ScopedEnv env;
    env.Set("PELLORIN_DATA_DIR", root + "/own");
    DataFolder::SetOverride(dir.Path() / "override");
    EXPECT_EQ(DataFolder::Path(), dir.Path() / "override");
    // An empty path removes the override, and the environment counts again on the next call.
    DataFolder::SetOverride({});
    EXPECT_EQ(DataFolder::Path(), dir.Path() / "own");
}

TEST(DataFolderTest, ResolveRefusesNamesThatLeaveTheFolder) {
    ScopedDataFolder folder;
    EXPECT_EQ(DataFolder::Resolve("Master.dat"), folder.Path() / "Master.dat");
    EXPECT_EQ(DataFolder::Resolve(".hidden"), folder.Path() / ".hidden");
    // Two dots are refused even inside a name, as in "a..b", and so is a backslash, though Linux
    // allows it in file names. The last entry needs its explicit length, because a plain literal
    // would end at the zero byte and become the valid name "a".
    const std::string_view bad[] = {
        "", ".", "..", "../prefs.json", "a/b", "/etc/passwd", "sub\\x", "a..b", std::string_view("a\0b", 3)};
    for (std::string_view name : bad) {
        SCOPED_TRACE(std::string(name));
        // One capture per name, so each refusal has to log exactly one error of its own.
        ScopedLogCapture log;
        EXPECT_TRUE(DataFolder::Resolve(name).empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST(DataFolderTest, AtomicWriteReplacesWholeFileAndReadHonoursCap) {
    ScopedDataFolder folder;
    const auto file = folder.Path() / "data.bin";
    // The length keeps the zero byte in the middle; together with 0xff it shows that contents are
    // handled as raw bytes.
    const std::string bytes("a\0b\xff", 4);
    // Longer than what replaces it, so any part of the old contents left behind would show in the
    // read.
    ASSERT_TRUE(DataFolder::WriteFileAtomic(file, "old contents that are longer"));
    ASSERT_TRUE(DataFolder::WriteFileAtomic(file, bytes));
    EXPECT_FALSE(std::filesystem::exists(DataFolder::TempPathFor(file)));
    std::string read;
    ASSERT_TRUE(DataFolder::ReadFile(file, 4, read));
    EXPECT_EQ(read, bytes);
    {
        ScopedLogCapture log;
        // The cap is inclusive: four bytes pass with 4 and fail with 3. A refused read also
        // empties the output, which still held the bytes of the read before.
        EXPECT_FALSE(DataFolder::ReadFile(file, 3, read));
        EXPECT_TRUE(read.empty());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
    // A missing file is an ordinary answer, not an error.
    ScopedLogCapture log;
    EXPECT_FALSE(DataFolder::ReadFile(folder.Path() / "absent", 100, read));
    EXPECT_EQ(log.Entries().size(), 0u);
    // The folder of the target is not created on demand, so the write fails.
    EXPECT_FALSE(DataFolder::WriteFileAtomic(folder.Path() / "no-such-dir" / "f", "x"));
}

} // namespace
TEST(DataFolderTest, SharedWritesEachUseATemporaryFileOfTheirOwn) {
    ScopedDataFolder folder;
    const auto file = folder.Path() / "shared.json";
    // The first writer stops before its rename, as a process killed there would.
    DataFolder::SetBeforeRenameHook([](const std::filesystem::path&) { return false; });
    EXPECT_FALSE(DataFolder::WriteSharedFileAtomic(file, "first"));
    // The hook applies to later writes too, so without this the second writer would stop before
    // its rename as well.
    DataFolder::SetBeforeRenameHook(nullptr);
    ASSERT_TRUE(DataFolder::WriteSharedFileAtomic(file, "second"));
    std::string read;
    ASSERT_TRUE(DataFolder::ReadFile(file, 64, read));
    EXPECT_EQ(read, "second");
    // The stopped writer's file is its own, untouched by the second one.
    int temps = 0;
    // Whatever is not the target must be the first writer's leftover: one file, ending in .tmp,
    // with its contents whole.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        if (entry.path() != file) {
            ++temps;
            EXPECT_EQ(entry.path().extension(), ".tmp");
            ASSERT_TRUE(DataFolder::ReadFile(entry.path(), 64, read));
            EXPECT_EQ(read, "first");
        }
    }
    EXPECT_EQ(temps, 1);
    // The fixed temporary name belongs to the plain atomic write; a shared write must not use it,
    // or two writers could meet in the same file.
    EXPECT_FALSE(std::filesystem::exists(DataFolder::TempPathFor(file)));
}

} // namespace eng
