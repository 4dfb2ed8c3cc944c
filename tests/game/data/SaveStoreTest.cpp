#include "game/data/SaveStore.h"

#include "DataTestSupport.h"
#include "engine/base/Log.h"
#include "game/data/SaveFile.h"
#include "game/root/TimerSystem.h"
#include "support/engine/HostileFiles.h"
#include "support/engine/Watchdog.h"

#include <algorithm>
#include <array>

namespace {

using datatest::ReadBytes;
using datatest::WriteBytes;
using Source = SaveStore::Source;

enum class Variant { Absent, Valid, BadCrc, BadMagic, Truncated, VerifierFailure };
constexpr std::array<Variant, 6> kVariants{Variant::Absent,   Variant::Valid,     Variant::BadCrc,
                                           Variant::BadMagic, Variant::Truncated, Variant::VerifierFailure};

const char* Name(Variant v) {
    switch (v) {
    case Variant::Absent:
        return "absent";
    case Variant::Valid:
        return "valid";
    case Variant::BadCrc:
        return "bad CRC";
    case Variant::BadMagic:
        return "bad magic";
    case Variant::Truncated:
        return "truncated";
    case Variant::VerifierFailure:
        return "verifier failure";
    }
    return "?";
}

// A save whose stage index tells the files apart.
std::string SaveWithStage(int stage) {
    UserDataState state;
    state.Curstageidx = stage;
    state.Cash.SetValue(stage * 10);
    return SaveFile::Encode(state);
}

// The file bytes of each variant; damaged ones differ per file too, so a broken copy shows where it came from.
std::string Bytes(Variant v, int stage) {
    std::string bytes = SaveWithStage(stage);
    switch (v) {
    case Variant::Absent:
    case Variant::Valid:
        return bytes;
    case Variant::BadCrc:
        bytes.back() = static_cast<char>(bytes.back() ^ 0x5A);
        return bytes;
    case Variant::BadMagic:
        bytes[0] = 'X';
        return bytes;
    case Variant::Truncated:
        return bytes.substr(0, bytes.size() / 2);
    case Variant::VerifierFailure: {
        // Intact header and checksum around a payload that is no FlatBuffer of ours.
        std::string junk(64, static_cast<char>(0x7F));
        junk[0] = static_cast<char>(stage);
        return SaveFile::Pack(junk);
    }
    }
    return bytes;
}

class SaveStoreTest : public datatest::RootFixture {
protected:
    std::vector<std::string> BrokenCopies() const {
        std::vector<std::string> out;
        for (int i = 0; i < SaveStore::kBrokenCopies + 1; ++i) {
            if (auto bytes = ReadBytes(Companion("broken" + std::to_string(i)))) {
                out.push_back(*bytes);
            }
        }
        return out;
    }
    void Clear() {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
    }
};

TEST_F(SaveStoreTest, RecoveryTableOverBackupMasterAndPrev) {
    constexpr int kStage[] = {100, 200, 300}; // backup, master, prev
    const char* kSuffix[] = {"backup", nullptr, "prev"};
    const Source kSource[] = {Source::Backup, Source::Master, Source::Prev};
    for (Variant backup : kVariants) {
        for (Variant master : kVariants) {
            for (Variant prev : kVariants) {
                SCOPED_TRACE(std::string("backup ") + Name(backup) + ", master " + Name(master) + ", prev " +
                             Name(prev));
                Clear();
                const Variant variants[] = {backup, master, prev};
                std::string bytes[3];
                for (int i = 0; i < 3; ++i) {
                    bytes[i] = Bytes(variants[i], kStage[i]);
                    if (variants[i] != Variant::Absent) {
                        WriteBytes(kSuffix[i] ? Companion(kSuffix[i]) : Master(), bytes[i]);
                    }
                }

                UserDataSystem data;
                eng::ScopedLogCapture log;
                ASSERT_TRUE(data.Load());

                // The first valid file in order wins; every damaged file tried before it is kept aside.
                int winner = -1;
                std::vector<std::string> expectedBroken;
                for (int i = 0; i < 3 && winner < 0; ++i) {
                    if (variants[i] == Variant::Valid) {
                        winner = i;
                    } else if (variants[i] != Variant::Absent) {
                        expectedBroken.push_back(bytes[i]);
                    }
                }
                const bool damagedMaster = master != Variant::Valid && master != Variant::Absent;
                if (winner == 0 && damagedMaster) {
                    // Promoting the cloud copy writes a new master; the damaged one is kept, not rotated.
                    expectedBroken.push_back(bytes[1]);
                }
                EXPECT_EQ(data.LastLoadSource(), winner >= 0 ? kSource[winner] : Source::Fresh);
                EXPECT_EQ(data.Curstageidx, winner >= 0 ? kStage[winner] : 1);

                std::vector<std::string> broken = BrokenCopies();
                std::sort(broken.begin(), broken.end());
                std::sort(expectedBroken.begin(), expectedBroken.end());
                EXPECT_EQ(broken, expectedBroken);

                // A cloud copy is never there to be loaded twice.
                EXPECT_FALSE(std::filesystem::exists(Companion("backup")));
                if (winner == 0) {
                    EXPECT_EQ(ReadBytes(Master()), bytes[0]);
                    // .prev takes the local save only when that one was good.
                    const std::optional<std::string> expectedPrev = master == Variant::Valid  ? std::optional(bytes[1])
                                                                    : prev != Variant::Absent ? std::optional(bytes[2])
                                                                                              : std::nullopt;
                    EXPECT_EQ(ReadBytes(Companion("prev")), expectedPrev);
                }
                // Each damaged file says so; a folder with nothing in it is just a first start.
                EXPECT_EQ(log.Count(eng::LogLevel::Error) > 0, !expectedBroken.empty());
            }
        }
    }
}

TEST_F(SaveStoreTest, OnlyTheThreeNewestBrokenCopiesAreKept) {
    for (int i = 0; i < 3; ++i) {
        WriteBytes(Companion("broken" + std::to_string(i)), "old" + std::to_string(i));
    }
    WriteBytes(Master(), "garbage that is no save");
    UserDataSystem data;
    eng::ScopedLogCapture log;
    ASSERT_TRUE(data.Load());
    EXPECT_EQ(data.LastLoadSource(), Source::Fresh);
    EXPECT_EQ(ReadBytes(Companion("broken0")), "garbage that is no save");
    EXPECT_EQ(ReadBytes(Companion("broken1")), "old0");
    EXPECT_EQ(ReadBytes(Companion("broken2")), "old1");
    EXPECT_FALSE(std::filesystem::exists(Companion("broken3")));
}

TEST_F(SaveStoreTest, WritingOverADamagedMasterKeepsTheGoodPrev) {
    const std::string good = SaveWithStage(7);
    WriteBytes(Companion("prev"), good);
    ASSERT_TRUE(Data().Load());
    ASSERT_EQ(Data().Curstageidx, 7);
    WriteBytes(Master(), Bytes(Variant::BadCrc, 8));
    eng::ScopedLogCapture log;
    Data().Save(true);
    ASSERT_TRUE(Data().WaitForSave());
    EXPECT_EQ(ReadBytes(Companion("prev")), good);
    EXPECT_EQ(ReadBytes(Companion("broken0")), Bytes(Variant::BadCrc, 8));
    UserDataSystem reloaded;
    ASSERT_TRUE(reloaded.Load());
    EXPECT_EQ(reloaded.LastLoadSource(), Source::Master);
}

// A crash after each step of the write sequence, for a save the writer thread writes (every save of the game)
// and for one written on the caller's thread (the quit's last try): the next start loads the newest complete
// save, never neither, with the one before it as .prev.
TEST_F(SaveStoreTest, ACrashAfterAnyWriteStepLeavesTheNewestCompleteSave) {
    struct Case {
        const char* label;
        std::optional<SaveStore::WriteStep> crashAfter;
        int loadedStage;
        std::optional<int> prevStage;
    };
    using Step = SaveStore::WriteStep;
    const Case cases[] = {
        {"after the temp file", Step::TempWritten, 1, std::nullopt},
        {"after the copy to prev", Step::PrevCopied, 1, 1},
        {"after the rename", Step::Renamed, 2, 1},
        {"no crash", std::nullopt, 2, 1},
    };
    for (const bool onTheWriter : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + (onTheWriter ? ", on the writer thread" : ", on the caller's thread"));
            Clear();
            UserDataSystem& data = Data();
            ASSERT_TRUE(data.Load());
            data.Curstageidx = 1;
            data.Save(true); // the first save: no master yet, so nothing goes to .prev
            ASSERT_TRUE(data.WaitForSave());
            ASSERT_FALSE(std::filesystem::exists(Companion("prev")));

            data.Curstageidx = 2;
            data.Store().SetCrashHook([&](Step step) { return !(c.crashAfter && step == *c.crashAfter); });
            eng::ScopedLogCapture log;
            if (onTheWriter) {
                data.Save(true);
                data.Store().SetCrashHook({}); // the save handed over keeps the hook it was given
                EXPECT_EQ(data.WaitForSave(), !c.crashAfter.has_value());
            } else {
                EXPECT_EQ(data.Store().Write(data), !c.crashAfter.has_value());
                data.Store().SetCrashHook({});
            }
            EXPECT_EQ(data.Store().LastError(), c.crashAfter ? "the write stopped before it finished" : "");

            UserDataSystem after;
            ASSERT_TRUE(after.Load());
            EXPECT_EQ(after.LastLoadSource(), Source::Master);
            EXPECT_EQ(after.Curstageidx, c.loadedStage);
            UserDataState prev;
            const auto prevBytes = ReadBytes(Companion("prev"));
            ASSERT_EQ(prevBytes.has_value(), c.prevStage.has_value());
            if (prevBytes) {
                ASSERT_EQ(SaveFile::Read(*prevBytes, prev), SaveFile::Check::Ok);
                EXPECT_EQ(prev.Curstageidx, *c.prevStage);
            }
            // The next write goes through whatever the crash left behind.
            data.Curstageidx = 3;
            data.Save(true);
            ASSERT_TRUE(data.WaitForSave());
            UserDataSystem next;
            ASSERT_TRUE(next.Load());
            EXPECT_EQ(next.Curstageidx, 3);
        }
    }
}

TEST_F(SaveStoreTest, ACloudCopyThatFailedToPromoteNeverRollsBackLaterSaves) {
    struct Case {
        const char* label;
        bool newDownload; // a different cloud copy arrives before the save
        Source nextSource;
        int nextStage;
    };
    const Case cases[] = {
        {"the loaded copy is superseded by the save", false, Source::Master, 101},
        {"a newer download is kept for the next load", true, Source::Backup, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Clear();
        WriteBytes(Master(), SaveWithStage(50));
        WriteBytes(Companion("backup"), SaveWithStage(100));
        UserDataSystem& data = Data();
        // The promotion's write fails (a full disk, say), so the cloud copy must stay for now.
        data.Store().SetCrashHook([](SaveStore::WriteStep) { return false; });
        {
            eng::ScopedLogCapture log;
            ASSERT_TRUE(data.Load());
        }
        data.Store().SetCrashHook({});
        ASSERT_EQ(data.LastLoadSource(), Source::Backup);
        ASSERT_TRUE(std::filesystem::exists(Companion("backup")));
        if (c.newDownload) {
            WriteBytes(Companion("backup"), SaveWithStage(500));
        }

        data.Curstageidx = 101;
        data.Save(true);
        ASSERT_TRUE(data.WaitForSave());
        UserDataSystem next;
        eng::ScopedLogCapture log;
        ASSERT_TRUE(next.Load());
        EXPECT_EQ(next.LastLoadSource(), c.nextSource);
        EXPECT_EQ(next.Curstageidx, c.nextStage);
    }
}

TEST_F(SaveStoreTest, LoadTellsTheDailyTimerAndAReloadNeverFallsBackToAFreshGame) {
    UserDataState saved;
    saved.Curstageidx = 5;
    saved.mainData.LastLoginTime = eng::DateTime(2026, 3, 4, 10, 15, 0);
    WriteBytes(Master(), SaveFile::Encode(saved));
    UserDataSystem& data = Data();
    ASSERT_TRUE(data.Load());
    EXPECT_EQ(data.Curstageidx, 5);
    ASSERT_NE(data.CurMode, nullptr);
    EXPECT_EQ(data.CurMode, &data.mainData);
    // The daily timer took its day from the loaded last login, not from what was in memory before.
    EXPECT_EQ(root->TimerSystem().DayTakenAt(), saved.mainData.LastLoginTime);
    EXPECT_EQ(root->TimerSystem().NextTime(), eng::DateTime(2026, 3, 5, 9, 0, 0));

    // The files vanish (a broken download removed them): a reload keeps what is in memory.
    std::filesystem::remove(Master());
    data.InitDataState();
    eng::ScopedLogCapture log;
    EXPECT_FALSE(data.Load(/*allowFresh=*/false));
    EXPECT_EQ(data.Curstageidx, 5);
    EXPECT_EQ(data.GetDataState(), UserDataSystem::DataState::None);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
}

TEST_F(SaveStoreTest, SaveFilePathsStayInsideTheDataFolder) {
    EXPECT_EQ(Data().GetSaveFilePath(), Master());
    EXPECT_EQ(Data().GetBackUpSaveFilePath("backup"), Companion("backup"));
    for (const char* bad : {"", "../x", "a/b"}) {
        eng::ScopedLogCapture log;
        EXPECT_TRUE(Data().GetBackUpSaveFilePath(bad).empty()) << bad;
    }
}

// ---- hostile files ----

using eng::test::Hostile;

// Something other than a good save where the save should be. A file whose content is bad is kept as a broken
// copy; a pipe, folder or link is left where it is at load (never opened: a pipe would block) and moved aside
// by the next write; in every case the previous copy is loaded. A save that can't be opened stops the load:
// nothing is loaded, and nothing is written over it.
TEST_F(SaveStoreTest, AHostileSaveFileNeverHangsAndIsToldFromADamagedOne) {
    struct Case {
        Hostile kind;
        const char* logged;
        Source source;
        const char* typeAfterLoad;
        bool writes; // a save can be written afterwards
    };
    const Case cases[] = {
        {Hostile::HugeSize, "larger than a save can be", Source::Prev, "none", true},
        {Hostile::Fifo, "is a named pipe, not a regular file", Source::Prev, "pipe", true},
        {Hostile::Directory, "is a folder, not a regular file", Source::Prev, "folder", true},
        {Hostile::SymlinkOut, "is a symbolic link, not a regular file", Source::Prev, "link", true},
        {Hostile::NoPermission, "Permission denied", Source::Fresh, "file", false},
    };
    const std::string master = SaveWithStage(200);
    const auto outside = folder.Path().parent_path() / (folder.Path().filename().string() + "-outside");
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::test::ToString(c.kind));
        Clear();
        WriteBytes(Companion("prev"), SaveWithStage(300));
        eng::test::PlaceHostile(c.kind, Master(), master, outside, SaveFile::kMaxFileBytes);
        eng::test::RunBounded(std::string("the save as ") + eng::test::ToString(c.kind), 30, [&] {
            eng::ScopedLogCapture log;
            SaveStore store;
            const SaveStore::LoadResult loaded = store.Load();
            EXPECT_EQ(loaded.source, c.source);
            EXPECT_EQ(loaded.state->Curstageidx, c.source == Source::Prev ? 300 : 1);
            EXPECT_EQ(loaded.unreadable.empty(), c.writes);
            EXPECT_GE(log.Count(c.logged), 1);
            EXPECT_EQ(eng::test::TypeAt(Master()), c.typeAfterLoad);
            for (const eng::LogEntry& line : log.Entries()) {
                EXPECT_LT(line.message.size(), 400u);
            }
            // Through the player data at start-up: an unopenable save leaves it unloaded, so no save can
            // replace the file.
            Data().InitDataState();
            EXPECT_EQ(Data().Load(), c.writes);
            EXPECT_EQ(Data().GetDataState() == UserDataSystem::DataState::Loaded, c.writes);
            EXPECT_EQ(Data().UnreadableSave().empty(), c.writes);
            Data().Save(true);
            // Two stores must not write the same files at once.
            Data().WaitForSave();
            EXPECT_EQ(store.Write(*loaded.state), c.writes);
            if (!c.writes) {
                EXPECT_NE(store.LastError().find("Permission denied"), std::string::npos) << store.LastError();
            }
        });
        if (c.writes) {
            EXPECT_EQ(eng::test::TypeAt(Master()), "file");
        } else {
            std::filesystem::permissions(Master(), std::filesystem::perms::owner_read);
            EXPECT_EQ(ReadBytes(Master()), master);
            EXPECT_FALSE(std::filesystem::exists(Companion("broken0")));
        }
        if (c.kind == Hostile::SymlinkOut) {
            EXPECT_EQ(ReadBytes(outside / "Master.dat"), master);
        }
    }
    std::filesystem::remove_all(outside);
}

// The write in progress goes to Master.dat.temp; something other than a file there fails the save at once,
// with the reason, and leaves both it and the save as they were.
TEST_F(SaveStoreTest, ATempFileThatIsNoFileFailsTheWriteWithoutHanging) {
    const Hostile kinds[] = {Hostile::Fifo, Hostile::Directory, Hostile::SymlinkOut};
    const auto outside = folder.Path().parent_path() / (folder.Path().filename().string() + "-outside");
    for (const Hostile kind : kinds) {
        SCOPED_TRACE(eng::test::ToString(kind));
        Clear();
        WriteBytes(Master(), SaveWithStage(200));
        eng::test::PlaceHostile(kind, Companion("temp"), "not ours", outside, 0);
        const std::string typeBefore = eng::test::TypeAt(Companion("temp"));
        eng::test::RunBounded(std::string("the temp file as ") + eng::test::ToString(kind), 20, [&] {
            eng::ScopedLogCapture log;
            SaveStore store;
            EXPECT_FALSE(store.Write(UserDataState{}));
            EXPECT_NE(store.LastError().find("not a regular file"), std::string::npos) << store.LastError();
            EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
        });
        EXPECT_EQ(eng::test::TypeAt(Companion("temp")), typeBefore);
        EXPECT_EQ(ReadBytes(Master()), SaveWithStage(200));
        if (kind == Hostile::SymlinkOut) {
            EXPECT_EQ(ReadBytes(outside / "Master.dat.temp"), "not ours");
        }
    }
    std::filesystem::remove_all(outside);
}

} // namespace
