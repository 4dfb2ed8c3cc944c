/*
 * Wraps an encoded state in the save file's header and checks that header on the way back. Encode
 * and Pack build the bytes; Read and Validate both start with Unpack and differ only in whether
 * the payload is then decoded or just verified.
 */
#include "game/data/SaveFile.h"

#include "game/data/SaveCodec.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <zlib.h>

std::string_view SaveFile::Describe(Check check) {
    switch (check) {
    case Check::Ok:
        return "ok";
    case Check::TooSmall:
        return "shorter than its header";
    case Check::TooLarge:
        return "larger than a save can be";
    case Check::BadMagic:
        return "not a save file (wrong magic)";
    case Check::BadCrc:
        return "damaged (checksum mismatch)";
    case Check::BadPayload:
        return "damaged (payload fails verification)";
    }
    // Reached only by a value outside the enum; with no default label, compilers can warn when a
    // new Check has no text.
    return "unknown";
}

std::uint32_t SaveFile::Crc32(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes lengths as uInt; a save is far below that, but feed it in slices anyway.
    while (!bytes.empty()) {
        // A slice of at most 2^30 bytes fits zlib's 32-bit length, and passing crc back in makes
        // the slices give the same result as one call.
        const std::size_t slice = std::min<std::size_t>(bytes.size(), 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(slice));
        bytes.remove_prefix(slice);
    }
    return static_cast<std::uint32_t>(crc);
}

std::string SaveFile::Pack(std::string_view payload) {
    std::string out;
    out.reserve(kHeaderSize + payload.size());
    out.append(kMagic.data(), kMagic.size());
    const std::uint32_t crc = Crc32(payload);
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
        out.push_back(static_cast<char>((crc >> (8 * i)) & 0xFFu));
    }
    out.append(payload);
    return out;
}

std::string SaveFile::Encode(const UserDataState& state) {
    return Pack(SaveCodec::Encode(state));
}

SaveFile::Check SaveFile::Unpack(std::string_view bytes, std::string_view& payload) {
    // The size tests come first, so an oversized input is never hashed and the reads of bytes 0 to
    // 7 stay in range.
    if (bytes.size() > kMaxFileBytes) {
        return Check::TooLarge;
    }
    if (bytes.size() < kHeaderSize) {
        return Check::TooSmall;
    }
    if (std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        return Check::BadMagic;
    }
    std::uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) {
        // Without the unsigned char step, a byte such as 0x80 could be sign-extended and set all
        // the higher bits.
        stored |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[4 + i])) << (8 * i);
    }
    const std::string_view body = bytes.substr(kHeaderSize);
    if (Crc32(body) != stored) {
        return Check::BadCrc;
    }
    // Assigned only on success; the view is valid no longer than the caller's bytes.
    payload = body;
    return Check::Ok;
}

SaveFile::Check SaveFile::Read(std::string_view bytes, UserDataState& out) {
    std::string_view payload;
    if (const Check check = Unpack(bytes, payload); check != Check::Ok) {
        return check;
    }
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size());
    return SaveCodec::Decode(data, out) ? Check::Ok : Check::BadPayload;
}

SaveFile::Check SaveFile::Validate(std::string_view bytes) {
    std::string_view payload;
    if (const Check check = Unpack(bytes, payload); check != Check::Ok) {
        return check;
    }
    const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size());
    return SaveCodec::Verify(data) ? Check::Ok : Check::BadPayload;
}
