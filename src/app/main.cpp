#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Options {
    bool headless = false;
    int frames = 600;
};

bool ParseInt(std::string_view text, int& out) {
    char* end = nullptr;
    std::string s(text);
    long v = std::strtol(s.c_str(), &end, 10);
    if (end == s.c_str() || *end != '\0' || v < 0 || v > 100000000) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" && i + 1 < argc) {
            if (!ParseInt(argv[++i], options.frames)) {
                std::fprintf(stderr, "pellorin: --frames needs a whole number\n");
                return 2;
            }
        } else {
            std::fprintf(stderr, "pellorin: unknown argument '%s'\n", argv[i]);
            return 2;
        }
    }

    eng::Engine engine;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < options.frames; ++i) {
        engine.Step(1.0 / 60.0);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("pellorin: %d frames in %.3f ms\n", engine.FrameCount(), ms);
    return 0;
}
