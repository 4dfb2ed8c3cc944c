#include "engine/base/Log.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataState.h"
#include "game/platform/rules/VsFirebaseDataProp.h"
#include "game/platform/rules/VsPlatformLoginProp.h"
#include "sdk/SignIn.h"
#include "sdk/SignInCrypto.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// A save with `managers` manager records: the size grows with it (a late-game save is a few hundred).
std::string SaveBytes(int managers) {
    auto s = std::make_unique<UserDataState>();
    s->Cash.SetValue(54'321);
    for (int m = 1; m <= managers; ++m) {
        s->Managerdata[m] = {m, m * 7, 1 + m % 30, m % 9 == 0, m % 4};
    }
    return SaveFile::Encode(*s);
}

// The upload's work off the frame: the save's checks, then the document with its Base64 text.
void BM_CloudUploadDocument(benchmark::State& state) {
    const std::string bytes = SaveBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveFile::Validate(bytes));
        FirebaseUserData d = VsFirebaseDataProp::MakeDocument(bytes, 1, "Uid", 1, 1, "KR");
        benchmark::DoNotOptimize(d.binary_str.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_CloudUploadDocument)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The download's check of a copy: its owner, strict Base64, then the save's checks.
void BM_CloudDownloadVerify(benchmark::State& state) {
    sdk::CloudDocument doc;
    doc.userid = "Uid";
    doc.binary_str = sdk::crypto::Base64Encode(SaveBytes(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::string why;
        benchmark::DoNotOptimize(VsFirebaseDataProp::SaveBytesOf(doc, doc.userid, why));
    }
    state.counters["bytes"] = static_cast<double>(doc.binary_str.size());
}
BENCHMARK(BM_CloudDownloadVerify)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Every frame, with nothing queued.
void BM_LoginUpdateEmptyQueue(benchmark::State& state) {
    VsPlatformLoginProp login;
    for (auto _ : state) {
        login.Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoginUpdateEmptyQueue);

} // namespace
