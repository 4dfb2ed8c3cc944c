#pragma once

#include "game/data/UserDataState.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// The save payload: every record of UserDataState as a FlatBuffers buffer of schema Vostrand.Data.UserData.
class SaveCodec {
public:
    // Written into every payload; a later game that changes the meaning of a field raises it.
    static constexpr int kFormatVersion = 1;
    // Caps that keep a damaged or hostile file from making the game allocate without bound.
    static constexpr std::size_t kMaxEntries = 100'000;
    static constexpr std::size_t kMaxTextBytes = 4096;
    static constexpr std::size_t kMaxNumberDigits = 10'000;

    static std::string Encode(const UserDataState& state);

    // The FlatBuffers verifier alone: true when every offset, vector and string of the payload is sound.
    static bool Verify(std::span<const std::uint8_t> payload, std::string* error = nullptr);

    // Runs the FlatBuffers verifier over the payload, then fills out, which must be freshly constructed.
    // Values out of range (negative counts, unknown currencies, dates past the calendar, duplicate keys,
    // overlong texts) are clamped or dropped with one log line per kind. False, with the reason in error and
    // out untouched, only when the verifier refuses the buffer.
    static bool Decode(std::span<const std::uint8_t> payload, UserDataState& out, std::string* error = nullptr);
};
