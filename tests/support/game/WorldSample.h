#pragma once

#include "engine/base/DateTime.h"

#include <filesystem>
#include <functional>

class UserDataSystem;

namespace gametest {

// Writes the mid-game sample world (WorldSampleSave) into a data folder, as tools/world_sample_save does, in
// an engine of its own; a harness then boots on that folder. False when nothing could be written.
bool WriteWorldSample(const std::filesystem::path& folder, eng::DateTime now);
// The same with a world of the caller's: fill changes a fresh game's loaded player data before it is saved.
bool WriteWorldSave(const std::filesystem::path& folder, eng::DateTime now,
                    const std::function<void(UserDataSystem&, eng::DateTime)>& fill);

} // namespace gametest
