#pragma once

#include "engine/base/Vector.h"

#include <filesystem>
#include <memory>
#include <string>

namespace eng {
class SdlRenderer;
} // namespace eng

namespace gametest {

class GameHarness;

// Pictures of a guided tutorial's steps for a person to look at, through the real offscreen renderer. Off
// unless PELLORIN_TUTORIAL_SCREENSHOTS names a folder; PELLORIN_TUTORIAL_LANGUAGE (en, ko, es, ja, ru, vi)
// picks the player's language and PELLORIN_TUTORIAL_SCREEN (WxH, 540x960 unless given) the window.
class TutorialPictures {
public:
    TutorialPictures() : TutorialPictures(std::string()) {}
    // A walk in its own language: pictures only when it is the one asked for (en unless one is).
    explicit TutorialPictures(std::string language);
    ~TutorialPictures();
    TutorialPictures(const TutorialPictures&) = delete;
    TutorialPictures& operator=(const TutorialPictures&) = delete;

    bool On() const { return renderer_ != nullptr; }
    // The player's language, empty for the save's own.
    const std::string& Language() const { return language_; }
    // Draws the harness's frames from now on; call before Boot. Nothing when off.
    void Attach(GameHarness& game);
    // Keeps the last drawn frame as <folder>/<prefix><name>.png. Nothing when off.
    void Take(const std::string& name);
    // Names the pictures that follow (one scenario's).
    void SetPrefix(std::string prefix) { prefix_ = std::move(prefix); }

private:
    std::filesystem::path folder_;
    std::string language_;
    std::string prefix_;
    std::unique_ptr<eng::SdlRenderer> renderer_;
};

} // namespace gametest
