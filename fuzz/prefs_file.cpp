// libFuzzer target for the prefs file: whatever prefs.json holds, the game starts (with its values or empty),
// reads and writes keys, saves, and reads back what it saved.
#include "FuzzTargets.h"
#include "engine/platform/PrefsStore.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path FuzzFile() {
    static const std::filesystem::path file = [] {
        const auto dir = std::filesystem::temp_directory_path() / ("pellorin-fuzz-prefs-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        return dir / "prefs.json";
    }();
    return file;
}

void Check(bool promise) {
    if (!promise) {
        __builtin_trap();
    }
}

} // namespace

int fuzz::PrefsFile(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = FuzzFile();
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(file.string() + ".corrupt"), ec);
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        eng::PrefsStore prefs(file);
        // Every typed read answers; a value of another type gives the default.
        (void)prefs.GetInt("MurlLastVersion", -1);
        (void)prefs.GetFloat("volume", 0.5f);
        (void)prefs.GetString("LoginPlatform", "none");
        prefs.SetInt("fuzz", 7);
        prefs.SetString("text", std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64));
        Check(prefs.Save());
    }
    eng::PrefsStore again(file);
    Check(again.GetInt("fuzz") == 7);
    return 0;
}

PELLORIN_FUZZ_TARGET(fuzz::PrefsFile)
