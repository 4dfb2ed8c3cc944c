#pragma once

#include "engine/base/DateTime.h"

#include <filesystem>

namespace gametest {

// Writes the mid-game sample world (WorldSampleSave) into a data folder, as tools/world_sample_save does, in
// an engine of its own; a harness then boots on that folder. False when nothing could be written.
bool WriteWorldSample(const std::filesystem::path& folder, eng::DateTime now);

} // namespace gametest
