/*
 * Wraps libcrypto for hashing, key derivation, sealing and signing, with Base64 and hex written by
 * hand. Functions keep no state between calls and report failure as an empty string, nullopt or
 * false, while unique_ptr owners free the OpenSSL objects on early returns. Seal and Open must
 * agree on one layout: nonce, cipher text, tag. The PEM texts from GenerateKeyPair are parsed
 * again by each call of Sign or Verify.
 */
#include "sdk/SignInCrypto.h"

#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <array>
#include <memory>

namespace sdk::crypto {

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct MdFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
struct CipherFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// 12 bytes is the default nonce length of GCM, which is why Seal and Open never set one. Another
// value would need an extra control call in both, and would make data already sealed unreadable.
constexpr std::size_t kNonce = 12;
constexpr std::size_t kTag = 16;

const unsigned char* U(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

std::string PemOf(EVP_PKEY* key, bool privatePart) {
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio) {
        return {};
    }
    // With no cipher or passphrase given, the private key is written as unencrypted PEM.
    const int ok = privatePart ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                               : PEM_write_bio_PUBKEY(bio.get(), key);
    char* data = nullptr;
    // data points into memory the bio owns, so the text is copied out before the bio is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    return ok == 1 && size > 0 ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

Key ReadKey(std::string_view pem, bool privatePart) {
    // The bio reads pem in place without copying it, so pem must stay alive until the key is
    // parsed. Text that doesn't parse gives a null Key.
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio) {
        return nullptr;
    }
    return Key(privatePart ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr)
                           : PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr));
}

int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

} // namespace

std::string Base64Encode(std::string_view bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups of three bytes: 5 bytes give 4 * (7 / 3) = 8 characters.
    out.reserve(4 * ((bytes.size() + 2) / 3));
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left, padded with zero bits. The single byte 0x4D gives v =
        // 0x4D0000, whose top sextets are 19 and 16, so the output is "TQ==".
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) {
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    // Empty text passes this test and decodes to an empty string, not to nullopt.
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::array<int, 4> s{};
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            // Padding is accepted just in the last two places of the final group; anywhere else
            // '=' reaches Sextet and is refused.
            if (c == '=' && last && k >= 2) {
                s[static_cast<std::size_t>(k)] = 0;
                ++pad;
                continue;
            }
            // A character after padding, as in "TQ=A", is refused.
            if (pad > 0) {
                return std::nullopt;
            }
            s[static_cast<std::size_t>(k)] = Sextet(c);
            if (s[static_cast<std::size_t>(k)] < 0) {
                return std::nullopt;
            }
        }
        // "TWE=" gives sextets 19, 22, 4 and 0, so v = 0x4D6100 and the two bytes 0x4D 0x61 come
        // out. "TWF=" gives v = 0x4D6140, whose low byte is not zero, and is refused.
        const unsigned v = (static_cast<unsigned>(s[0]) << 18) | (static_cast<unsigned>(s[1]) << 12) |
                           (static_cast<unsigned>(s[2]) << 6) | static_cast<unsigned>(s[3]);
        // Bits under the padding must be zero, or two texts would decode to the same bytes.
        if ((pad == 1 && (v & 0xFF) != 0) || (pad == 2 && (v & 0xFFFF) != 0)) {
            return std::nullopt;
        }
        out += static_cast<char>((v >> 16) & 0xFF);
        if (pad < 2) {
            out += static_cast<char>((v >> 8) & 0xFF);
        }
        if (pad < 1) {
            out += static_cast<char>(v & 0xFF);
        }
    }
    return out;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Unsigned, because a signed char of 0x80 or more would shift to a negative index.
    for (const unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
    return out;
}

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        return {};
    }
    // The buffer has room for the largest digest; just the size bytes written are used, 32 here,
    // giving 64 characters.
    return ToHex(std::string_view(reinterpret_cast<const char*>(digest.data()), size));
}

std::string RandomBytes(std::size_t count) {
    std::string out(count, '\0');
    // A count of zero also returns an empty string, so empty means failure only when bytes were
    // asked for.
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        return {};
    }
    return out;
}

std::string Pbkdf2(std::string_view password, std::string_view salt, int iterations) {
    // 32 bytes is exactly the key length that Seal and Open insist on.
    std::string out(32, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), U(salt), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), static_cast<int>(out.size()),
                          reinterpret_cast<unsigned char*>(out.data())) != 1) {
        return {};
    }
    return out;
}

bool SameBytes(std::string_view a, std::string_view b) {
    // The sizes must be compared first, since CRYPTO_memcmp reads a.size() bytes from both sides.
    // Its running time doesn't depend on where the contents differ.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Seal(std::string_view key32, std::string_view plain) {
    if (key32.size() != 32) {
        return {};
    }
    // A fresh nonce for each call, because GCM loses its protection when a nonce repeats under the
    // same key. Sealing the same text twice therefore gives different results.
    const std::string nonce = RandomBytes(kNonce);
    std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
    if (nonce.empty() || !ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, U(key32), U(nonce)) != 1) {
        return {};
    }
    std::string out = nonce;
    // A 100-byte text becomes 12 + 100 + 16 = 128 bytes. A successful result is never empty, so an
    // empty one can only mean failure.
    out.resize(kNonce + plain.size() + kTag);
    int n = 0;
    auto* body = reinterpret_cast<unsigned char*>(out.data() + kNonce);
    if (EVP_EncryptUpdate(ctx.get(), body, &n, U(plain), static_cast<int>(plain.size())) != 1) {
        return {};
    }
    int tail = 0;
    // The tag exists only after the final step, so the order matters. GCM has no padding, so the
    // final step adds no bytes to the body.
    if (EVP_EncryptFinal_ex(ctx.get(), body + n, &tail) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTag),
                            out.data() + kNonce + plain.size()) != 1) {
        return {};
    }
    return out;
}

std::optional<std::string> Open(std::string_view key32, std::string_view sealed) {
    // 28 bytes is the shortest sealed form, that of an empty text; the check also keeps the
    // subtraction below from wrapping.
    if (key32.size() != 32 || sealed.size() < kNonce + kTag) {
        return std::nullopt;
    }
    const std::size_t bodySize = sealed.size() - kNonce - kTag;
    std::unique_ptr<EVP_CIPHER_CTX, CipherFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, U(key32), U(sealed.substr(0, kNonce))) != 1) {
        return std::nullopt;
    }
    std::string out(bodySize, '\0');
    int n = 0;
    // The text in out is not yet proven genuine here; it may leave the function only after the
    // final step has checked the tag.
    if (EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &n, U(sealed.substr(kNonce)),
                          static_cast<int>(bodySize)) != 1) {
        return std::nullopt;
    }
    // A copy, because the control call takes a non-const pointer. The tag must be set before the
    // final step, which does the comparison.
    std::string tag(sealed.substr(kNonce + bodySize));
    int tail = 0;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTag), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + n, &tail) != 1) {
        return std::nullopt;
    }
    return out;
}

KeyPair GenerateKeyPair() {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (!key) {
        return {};
    }
    // The caller gets two separate texts, and either is empty if writing it failed.
    return {PemOf(key.get(), true), PemOf(key.get(), false)};
}

std::string Sign(std::string_view privatePem, std::string_view message) {
    Key key = ReadKey(privatePem, true);
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    std::string signature(64, '\0');
    // Goes in as the room available and comes back as the length written; an Ed25519 signature
    // takes all 64 bytes.
    std::size_t size = signature.size();
    // No digest is named because Ed25519 hashes internally, and it signs the whole message in one
    // call rather than piece by piece.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, U(message),
                       message.size()) != 1) {
        return {};
    }
    signature.resize(size);
    return signature;
}

// Takes the raw signature bytes that Sign returns; a Base64 signature has to go through
// Base64Decode first. An unreadable key gives false just as a wrong signature does.
bool Verify(std::string_view publicPem, std::string_view message, std::string_view signature) {
    Key key = ReadKey(publicPem, false);
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    // Compared with 1 because OpenSSL may report errors as negative numbers, which would count as
    // true.
    return key && ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(ctx.get(), U(signature), signature.size(), U(message), message.size()) == 1;
}

} // namespace sdk::crypto
