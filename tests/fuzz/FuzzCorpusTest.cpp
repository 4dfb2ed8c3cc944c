/*
 * Replays the files in each fuzz target's corpus folder through that target's entry function, as
 * an ordinary test that needs no fuzzer. A table pairs folder names with entry functions, and one
 * loop walks the folders and their files. A non-zero return is reported with the folder and file
 * name from the two traces.
 */
#include "FuzzTargets.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Target {
    const char* corpus;
    int (*entry)(const std::uint8_t*, std::size_t);
};

// Every committed input of every fuzz target, through the same entry the fuzzer calls: what once crashed
// stays fixed, and the deep and huge seeds run on every build.
TEST(FuzzCorpusTest, EveryTargetTakesItsWholeCorpus) {
    const Target targets[] = {
        {"save_loader", fuzz::SaveLoader},
        {"csv_loader", fuzz::CsvLoader},
        {"template_loader", fuzz::TemplateLoader},
        {"prefs_file", fuzz::PrefsFile},
        {"reference_clock", fuzz::ReferenceClockHeader},
        {"country_answer", fuzz::CountryAnswer},
        {"shared_json_file", fuzz::SharedJsonFile},
        {"store_orders", fuzz::StoreOrders},
    };
    const std::filesystem::path root = std::filesystem::path(PELLORIN_SOURCE_DIR) / "fuzz" / "corpus";
    for (const Target& target : targets) {
        SCOPED_TRACE(target.corpus);
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(root / target.corpus)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no specified order; sorting gives the same order on each run.
        std::sort(files.begin(), files.end());
        // An empty folder would otherwise pass without testing anything. ASSERT ends the whole
        // test, so later targets are not run.
        ASSERT_FALSE(files.empty()) << "no corpus";
        eng::ScopedLogCapture quiet;
        for (const auto& file : files) {
            SCOPED_TRACE(file.filename().string());
            std::ifstream in(file, std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            EXPECT_EQ(target.entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
        }
    }
}

} // namespace
