#pragma once

#include "game/data/UserDataState.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The bytes of Master.dat: a 4-byte magic "VDAT", the little-endian CRC-32 (zlib) of the payload, then the
// payload (SaveCodec). Nothing reads a field before size, magic, CRC and the FlatBuffers verifier agree.
class SaveFile {
public:
    static constexpr std::array<char, 4> kMagic{'V', 'D', 'A', 'T'};
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kMaxFileBytes = 32u * 1024u * 1024u;

    enum class Check { Ok, TooSmall, TooLarge, BadMagic, BadCrc, BadPayload };
    static std::string_view Describe(Check check);

    static std::uint32_t Crc32(std::string_view bytes);

    // Header + payload.
    static std::string Pack(std::string_view payload);
    static std::string Encode(const UserDataState& state);

    // Size, magic and CRC; payload views into bytes when Ok.
    static Check Unpack(std::string_view bytes, std::string_view& payload);
    // Everything Unpack checks, then the verifier, then the decode into out (a fresh state).
    static Check Read(std::string_view bytes, UserDataState& out);
    // Everything Read checks, without decoding: is this a save we could load?
    static Check Validate(std::string_view bytes);
};
