#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// The few primitives sign-in, the sealed store and the cloud copy need, over libcrypto.
namespace crypto {

std::string Base64Encode(std::string_view bytes);
// Strict: only the standard alphabet, a length that is a multiple of four and padding only at the end;
// anything else is refused.
std::optional<std::string> Base64Decode(std::string_view text);
// Lower-case hexadecimal of the SHA-256 of bytes.
std::string Sha256Hex(std::string_view bytes);
// Bytes from the system's cryptographic source; empty when it fails.
std::string RandomBytes(std::size_t count);
std::string ToHex(std::string_view bytes);
// PBKDF2-HMAC-SHA256, 32 bytes.
std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations);
// Equal without telling how much matched.
bool SameBytes(std::string_view a, std::string_view b);

// AES-256-GCM with a random nonce: nonce | cipher text | tag. Open refuses anything altered.
std::string Seal(std::string_view key32, std::string_view plain);
std::optional<std::string> Open(std::string_view key32, std::string_view sealed);

// Ed25519 over PEM keys.
struct KeyPair {
    std::string privatePem;
    std::string publicPem;
};
KeyPair GenerateKeyPair();
std::string Sign(std::string_view privatePem, std::string_view message);
bool Verify(std::string_view publicPem, std::string_view message, std::string_view signature);

} // namespace crypto
} // namespace sdk
