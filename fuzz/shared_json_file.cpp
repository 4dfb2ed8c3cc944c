// libFuzzer target for a shared cloud-folder file: whatever the file holds (not JSON, deep, huge, another type at
// the top), reading gives an object, a change is kept, and the file reads back with the change.
#include "FuzzTargets.h"
#include "sdk/SharedJsonFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path FuzzFile() {
    static const std::filesystem::path file = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("pellorin-fuzz-shared-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir / "accounts.json";
    }();
    return file;
}

void Check(bool promise) {
    if (!promise) {
        __builtin_trap();
    }
}

} // namespace

int fuzz::SharedJsonFile(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = FuzzFile();
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(file.string() + ".damaged"), ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    sdk::SharedJsonFile shared(file, "[fuzz] shared");
    const nlohmann::json read = shared.Read();
    Check(read.is_object());
    // Every field reader answers on whatever the entries are.
    for (const auto& [key, value] : read.items()) {
        (void)sdk::field::String(read, key);
        (void)sdk::field::Integer(read, key, -1000, 1000);
        (void)sdk::field::IsAlnum(key);
        if (value.is_object()) {
            (void)sdk::field::String(value, "user_id");
            (void)sdk::field::Integer(value, "created", 0, INT64_MAX);
        }
    }
    Check(shared.Update([](nlohmann::json& doc) {
        doc["fuzz"] = 7;
        return true;
    }));
    const nlohmann::json again = shared.Read();
    Check(again.is_object());
    const auto kept = again.find("fuzz");
    Check(kept != again.end() && kept->is_number_integer() && kept->get<int>() == 7);
    return 0;
}

PELLORIN_FUZZ_TARGET(fuzz::SharedJsonFile)
