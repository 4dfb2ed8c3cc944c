/*
 * Whether pictures are wanted is settled once, in the constructor: renderer_ exists only then, and
 * while it is null Attach and Take do nothing.
 */
#include "TutorialPictures.h"

#include "GameHarness.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace gametest {

TutorialPictures::TutorialPictures(std::string language) : language_(std::move(language)) {
    const char* asked = std::getenv("PELLORIN_TUTORIAL_LANGUAGE");
    const std::string wanted = asked != nullptr ? asked : "";
    if (language_.empty()) {
        language_ = wanted;
    } else if (language_ != (wanted.empty() ? "en" : wanted)) {
        // With the variable unset, "en" goes on and "ko" stops here, before a renderer exists.
        return;
    }
    const char* folder = std::getenv("PELLORIN_TUTORIAL_SCREENSHOTS");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    folder_ = folder;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    if (const char* size = std::getenv("PELLORIN_TUTORIAL_SCREEN"); size != nullptr) {
        int w = 0, h = 0;
        // "720x1280" is taken; "720" or "0x960" leaves the default size.
        if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
            options.size = {w, h};
        }
    }
    renderer_ = std::make_unique<eng::SdlRenderer>(options);
}

// Defined here, where SdlRenderer is complete, as the unique_ptr needs to delete it.
TutorialPictures::~TutorialPictures() = default;

void TutorialPictures::Attach(GameHarness& game) {
    if (renderer_ != nullptr) {
        // The renderer stays owned here, so this object has to outlive the harness's drawing.
        game.Engine().Service<eng::RenderService>().SetRenderer(renderer_.get());
    }
}

void TutorialPictures::Take(const std::string& name) {
    if (renderer_ == nullptr) {
        return;
    }
    const std::filesystem::path file = folder_ / (prefix_ + name + ".png");
    EXPECT_TRUE(renderer_->SaveScreenshot(file.string())) << file;
}

} // namespace gametest
