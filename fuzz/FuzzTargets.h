#pragma once

// The entry of every fuzz target. libFuzzer calls them from its own main in the fuzz build (PELLORIN_LIBFUZZER);
// the ordinary test suite feeds each its committed corpus, so a finding that was fixed stays fixed. Each answers
// 0 and traps (__builtin_trap) on a broken promise; a crash or a sanitizer report is a finding too.

#include <cstddef>
#include <cstdint>

namespace fuzz {

int SaveLoader(const std::uint8_t* data, std::size_t size);
int CsvLoader(const std::uint8_t* data, std::size_t size);
int TemplateLoader(const std::uint8_t* data, std::size_t size);
int PrefsFile(const std::uint8_t* data, std::size_t size);
int ReferenceClockHeader(const std::uint8_t* data, std::size_t size);
int CountryAnswer(const std::uint8_t* data, std::size_t size);
int SharedJsonFile(const std::uint8_t* data, std::size_t size);
int StoreOrders(const std::uint8_t* data, std::size_t size);

} // namespace fuzz

// One target per executable in the fuzz build; its file names its entry here.
#ifdef PELLORIN_LIBFUZZER
#include "engine/base/Log.h"

#include <string_view>

#define PELLORIN_FUZZ_TARGET(entry)                                                                                    \
    extern "C" int LLVMFuzzerInitialize(int*, char***) {                                                               \
        /* Hostile input logs by design; keep the output to the fuzzer's own lines. */                                 \
        eng::Log::SetSink([](eng::LogLevel, std::string_view) {});                                                     \
        return 0;                                                                                                      \
    }                                                                                                                  \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                              \
        return entry(data, size);                                                                                      \
    }
#else
#define PELLORIN_FUZZ_TARGET(entry)
#endif
