#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SaveFile.h"
#include "game/data/SaveStore.h"
#include "game/data/UserDataState.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// A late-game player: 20 facilities, 100 managers, a full merge board with its inventory and quests, a
// season in progress, and the records, purchases and tutorials such a player piles up. Budget: 3 ms median
// for each direction.
// scale multiplies the records, purchases and tutorials (a player who has seen ten or a hundred times more).
std::unique_ptr<UserDataState> LateGame(int scale = 1) {
    auto s = std::make_unique<UserDataState>();
    const eng::DateTime when(2026, 6, 1, 12, 0, 0);
    const eng::BigInteger rich = eng::BigInteger::Parse("123456789012345678901234567890123456789");
    s->Curstageidx = 12;
    s->Cash.SetValue(54'321);
    for (int i = 0; i < 50; ++i) {
        s->RandomSeeds.push_back(i * 17 % 1000);
    }
    StageData& st = s->mainData.StageData;
    for (int c = 3; c <= 27; ++c) {
        st.CurrencySlot(static_cast<ConfigEnums::CurrencyID>(c)).SetValue(rich + c);
    }
    st.CurrencySlot(ConfigEnums::CurrencyID::Cohesion).SetValue(100);
    st.Believercount.SetValue(4'800);
    for (int m = 0; m < 12; ++m) {
        MissionValueData& mission = st.Missiondata.Chaptermissions[m];
        mission.Idx = m;
        mission.Value = rich;
        st.Taskmissiondata.Taskmissions[m + 1000] = {m + 1000, eng::BigInteger(m * 1000), m % 2 == 0};
    }
    for (int f = 1; f <= 20; ++f) {
        FacilityData& facility = st.Facilitydata[f];
        facility.Idx = f;
        facility.Isopen.SetValue(true);
        facility.Believercount.SetValue(40 + f);
        facility.Manageridx.SetValue(f * 3);
        facility.Level = 150 + f;
        facility.Rank = 4;
        facility.Buildendtime = when;
    }
    MergeData& merge = st.Mergedata;
    merge.Level.SetValue(18);
    merge.Tilecount = 45;
    for (int t = 0; t < 45; ++t) {
        merge.Tiledatas[t].SetData(t, 100 + t % 30, t % 5, when, 1, t % 7 == 0, {}, t % 3, -1, {}, {});
    }
    for (int t = 0; t < 20; ++t) {
        merge.Inventorydatas[t].SetData(t, 300 + t, 0, {}, 0, false, {}, 1, -1, {}, {});
    }
    merge.Rewardidxs = {101, 102, 103, 104, 105};
    merge.Rewarditemidxs = {501, 502};
    merge.Mergemissiondata.Missionidx.SetValue(40);
    merge.Mergemissiondata.Missionvalue = {3, 5};
    for (int q = 0; q < 20; ++q) {
        merge.Mergequestdata[q] = {q, q * 2, q < 10};
        merge.Bestiarydata[100 + q] = {100 + q, true};
        merge.Itemshopdata[q] = {q, q % 4};
    }
    st.Battledata.Stage = 140;
    st.Battledata.Battledeck = {3, 9, 12, 27, 41};
    for (int b = 1; b <= 6; ++b) {
        st.Adsdata.Adsbuffs[b] = {b, b, b * 10, when, when, false};
    }
    for (int m = 1; m <= 100; ++m) {
        s->Managerdata[m] = {m, m * 7, 1 + m % 30, m % 9 == 0, m % 4};
    }
    for (int p = 0; p < 8; ++p) {
        s->Shopdata.Subscribepackage[p] = {p, p % 2 == 0, when, when};
    }
    s->Shopdata.Tradelist = {1, 2, 3, 4, 5, 6};
    s->Shopdata.Interstitialadcount = {1, 0, 2};
    s->Piggybankdata.Getrewardlevels = {1, 2, 3, 4};
    for (int w = 1; w <= 30; ++w) {
        s->Sniperdata.Weapondata[w] = {w, w % 10, w * 2, w < 20};
        s->Sniperdata.Passdata[w] = {w, true, w % 2 == 0, false};
    }
    SeasonalSeasonData& season = s->Seasonaldata.Curseason;
    season.Seasonidx = 7;
    season.Themeidx = 3;
    season.Milestonescore.SetValue(rich);
    for (int c : {29, 30}) {
        SeasonalCurrencyData& currency = season.Currency[c];
        currency.Idx = c;
        currency.Value.SetValue(rich);
    }
    for (int i = 1; i <= 30; ++i) {
        season.Missiondata.Missions[i] = {i, eng::BigInteger(i * 100), i % 3 == 0};
    }
    for (int i = 1; i <= 20; ++i) {
        season.Managerdata[i] = {i, i % 8, i * 2, when};
    }
    for (int i = 1; i <= 12; ++i) {
        season.Facilitydata[i] = {i, i * 5, i % 4, i, i % 2 == 0};
        season.Packagedata[100 + i] = {100 + i, 1, 2, 0, when, when, when};
    }
    for (int h = 1; h <= 6; ++h) {
        s->Seasonaldata.Packagehistory[h] = {h, h, {{100 + h, 1}, {200 + h, 2}}};
    }
    for (int r = 0; r < 150 * scale; ++r) {
        s->RecordValue["ShopPackage_Exposed_" + std::to_string(r)] = 1;
    }
    for (const char* key : {"Init", "AdWatchCount", "BuyInAppCountTotal", "GameSessionCount", "NoAdsRewardCount"}) {
        s->RecordCount[key] = 42;
    }
    for (int t = 0; t < 60 * scale; ++t) {
        s->Tutorial.push_back(std::to_string(1000 + t));
    }
    for (int p = 0; p < 10 * scale; ++p) {
        s->Inappbuydata.push_back({"com.vostrand.pellorin.pack" + std::to_string(p), p + 1});
    }
    return s;
}

// The data folder of the run, under $TMPDIR so no player's save is touched.
class BenchFolder {
public:
    BenchFolder() {
        // Every load says where it came from; thousands of those lines would only slow the run.
        eng::Log::SetMinimumLevel(eng::LogLevel::Warning);
        std::string pattern = (std::filesystem::temp_directory_path() / "pellorin-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            eng::DataFolder::SetOverride(path_);
        }
    }
    ~BenchFolder() {
        eng::DataFolder::SetOverride({});
        eng::Log::SetMinimumLevel(eng::LogLevel::Info);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    bool Ok() const { return !path_.empty(); }

private:
    std::filesystem::path path_;
};

void BM_SaveEncodeLateGame(benchmark::State& state) {
    const auto save = LateGame();
    std::size_t size = 0;
    for (auto _ : state) {
        std::string bytes = SaveFile::Encode(*save);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveEncodeLateGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Serialise + CRC + the durable write sequence (temp, fsync, copy to .prev, rename, folder fsync).
void BM_SaveWriteLateGame(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const auto save = LateGame();
    SaveStore store;
    for (auto _ : state) {
        if (!store.Write(*save)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.counters["file_bytes"] = static_cast<double>(SaveFile::Encode(*save).size());
}
BENCHMARK(BM_SaveWriteLateGame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Read the file + size/magic/CRC + verifier + decode into a fresh state.
void BM_SaveLoadLateGame(benchmark::State& state) {
    BenchFolder folder;
    SaveStore store;
    if (!folder.Ok() || !store.Write(*LateGame())) {
        state.SkipWithError("couldn't write the save to load");
        return;
    }
    for (auto _ : state) {
        SaveStore::LoadResult result = store.Load();
        if (result.source != SaveStore::Source::Master) {
            state.SkipWithError("the save didn't load");
            break;
        }
        benchmark::DoNotOptimize(result.state);
    }
}
BENCHMARK(BM_SaveLoadLateGame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same without the file system: verify + decode of bytes in memory.
void BM_SaveDecodeLateGame(benchmark::State& state) {
    const std::string bytes = SaveFile::Encode(*LateGame());
    for (auto _ : state) {
        UserDataState out;
        benchmark::DoNotOptimize(SaveFile::Read(bytes, out));
    }
}
BENCHMARK(BM_SaveDecodeLateGame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same bytes written the plainest durable way: temp file, fsync, rename, folder fsync. The store's
// writer is compared with this.
bool RawDurableWrite(const std::filesystem::path& folder, const std::string& bytes) {
    const std::filesystem::path temp = folder / "raw.temp";
    const std::filesystem::path target = folder / "raw.dat";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ok = ok && dir >= 0 && ::fsync(dir) == 0;
    if (dir >= 0) {
        ::close(dir);
    }
    return ok;
}

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The durable save as the main thread sees it (manual time: encoding and handing the bytes to the writer),
// with the writer's own time (from the hand-over until the save has landed) and a raw durable write of the same
// bytes beside it. scale multiplies the records, tutorials and purchases. Budget: main thread under 0.2 ms
// median at 1x; writer within 1.5x of the raw write.
void BM_SaveAsSeenByTheMainThread(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const auto save = LateGame(static_cast<int>(state.range(0)));
    const std::string bytes = SaveFile::Encode(*save);
    SaveStore store;
    double writer = 0, raw = 0;
    int64_t n = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool handed = store.WriteInBackground(*save);
        const auto t1 = std::chrono::steady_clock::now();
        const bool written = store.WaitForWrites().value_or(false);
        const auto t2 = std::chrono::steady_clock::now();
        if (!handed || !written || !RawDurableWrite(eng::DataFolder::Path(), bytes)) {
            state.SkipWithError("write failed");
            break;
        }
        const auto t3 = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(t1 - t0));
        writer += Seconds(t2 - t1);
        raw += Seconds(t3 - t2);
        ++n;
    }
    if (n > 0) {
        state.counters["writer_ms"] = writer / static_cast<double>(n) * 1e3;
        state.counters["raw_ms"] = raw / static_cast<double>(n) * 1e3;
        state.counters["writer_over_raw"] = raw > 0 ? writer / raw : 0;
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveAsSeenByTheMainThread)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Saves asked for back to back, the writer never idle (a slow disk as the frame sees it): the main thread still
// pays only the encoding and the hand-over, and the writer skips to the newest state. written_share is the part
// of the saves asked for that were written.
void BM_SaveWhileTheWriterIsBusy(benchmark::State& state) {
    BenchFolder folder;
    if (!folder.Ok()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const auto save = LateGame(static_cast<int>(state.range(0)));
    SaveStore store;
    int landed = 0;
    int64_t asked = 0;
    for (auto _ : state) {
        if (!store.WriteInBackground(*save)) {
            state.SkipWithError("the save was not handed over");
            break;
        }
        ++asked;
        landed += store.TakeWriteResult().has_value() ? 1 : 0;
    }
    // Outside the timed loop: the last save lands before the folder goes.
    landed += store.WaitForWrites().has_value() ? 1 : 0;
    state.counters["written_share"] = asked > 0 ? static_cast<double>(landed) / static_cast<double>(asked) : 0;
}
BENCHMARK(BM_SaveWhileTheWriterIsBusy)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
