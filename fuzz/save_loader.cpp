// libFuzzer target for the save loader: whatever bytes a damaged disk, a broken download or a hostile file
// holds, loading must neither crash nor leak, and whatever loads must save and load back to the same thing.
#include "FuzzTargets.h"
#include "game/data/SaveCodec.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataState.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace {

void CheckRoundTrip(const UserDataState& loaded) {
    const std::string again = SaveFile::Encode(loaded);
    UserDataState second;
    if (SaveFile::Read(again, second) != SaveFile::Check::Ok || SaveFile::Encode(second) != again) {
        __builtin_trap();
    }
}

} // namespace

int fuzz::SaveLoader(const std::uint8_t* data, std::size_t size) {
    // As a whole file: header, checksum, verifier, decode.
    UserDataState fromFile;
    if (SaveFile::Read(std::string_view(reinterpret_cast<const char*>(data), size), fromFile) == SaveFile::Check::Ok) {
        CheckRoundTrip(fromFile);
    }
    // As a bare payload, so mutations are not all stopped by the checksum.
    UserDataState fromPayload;
    if (SaveCodec::Decode(std::span<const std::uint8_t>(data, size), fromPayload)) {
        CheckRoundTrip(fromPayload);
    }
    return 0;
}

PELLORIN_FUZZ_TARGET(fuzz::SaveLoader)
