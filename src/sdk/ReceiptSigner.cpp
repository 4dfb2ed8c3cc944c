/*
 * Creates or loads Ed25519 key pairs and signs receipt text with them. Both factories store the
 * pair as PEM text, and Sign reads the private key back from it each time, so no OpenSSL object
 * outlives a call and signers can be copied freely. Failures show up as empty strings and not as
 * exceptions from OpenSSL. The string from MakeReceipt must go to Sign and to the order unchanged.
 */
#include "sdk/ReceiptSigner.h"

#include <nlohmann/json.hpp>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <vector>

namespace sdk {

namespace {

// Deleters for OpenSSL's objects, so that each early return below still frees them.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct MdFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Bio = std::unique_ptr<BIO, BioFree>;

// The data pointer leads into the BIO's own buffer, so the text is copied out before the BIO is
// freed.
std::string BioText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    return size > 0 && data != nullptr ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

std::string PemOf(EVP_PKEY* key, bool privatePart) {
    Bio bio(BIO_new(BIO_s_mem()));
    if (!bio) {
        return {};
    }
    // The null cipher and passphrase mean the private key is written unencrypted.
    const int ok = privatePart ? PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr)
                               : PEM_write_bio_PUBKEY(bio.get(), key);
    return ok == 1 ? BioText(bio.get()) : std::string();
}

std::string Base64(const std::vector<unsigned char>& bytes) {
    // Four characters for every three bytes, rounded up, plus one for the terminating zero that
    // EVP_EncodeBlock writes. A 64-byte signature needs 4 * 22 + 1 = 89, and the resize below
    // trims it to 88.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return out;
}

} // namespace

ReceiptSigner ReceiptSigner::Generate() {
    ReceiptSigner signer;
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"));
    if (key) {
        signer.privatePem_ = PemOf(key.get(), true);
        signer.publicPem_ = PemOf(key.get(), false);
    }
    return signer;
}

ReceiptSigner ReceiptSigner::FromPrivatePem(std::string_view pem) {
    ReceiptSigner signer;
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    // A readable key of another type is refused too, leaving the signer invalid.
    if (key && EVP_PKEY_is_a(key.get(), "ED25519") == 1) {
        signer.privatePem_ = PemOf(key.get(), true);
        signer.publicPem_ = PemOf(key.get(), false);
    }
    return signer;
}

std::string ReceiptSigner::Sign(std::string_view message) const {
    if (!IsValid()) {
        return {};
    }
    Bio bio(BIO_new_mem_buf(privatePem_.data(), static_cast<int>(privatePem_.size())));
    Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    // Ed25519 does its own hashing, so the digest must be null and the message is signed in one
    // call.
    if (!key || !ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return {};
    }
    std::size_t size = 0;
    const auto* data = reinterpret_cast<const unsigned char*>(message.data());
    // With a null buffer this only reports the size needed; the second call signs.
    if (EVP_DigestSign(ctx.get(), nullptr, &size, data, message.size()) != 1) {
        return {};
    }
    std::vector<unsigned char> signature(size);
    if (EVP_DigestSign(ctx.get(), signature.data(), &size, data, message.size()) != 1) {
        return {};
    }
    signature.resize(size);
    return Base64(signature);
}

// The JSON library sorts keys, giving
// {"product_id":"gems","purchase_time":5,"transaction_id":"t1"}.
std::string ReceiptSigner::MakeReceipt(std::string_view transactionId, std::string_view productId, long long unixTime) {
    nlohmann::json receipt = {{"transaction_id", std::string(transactionId)},
                              {"product_id", std::string(productId)},
                              {"purchase_time", unixTime}};
    return receipt.dump();
}

} // namespace sdk
