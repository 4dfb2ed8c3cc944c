/*
 * Decides whether a store order is backed by a receipt signed with the store's Ed25519 key. Verify
 * first checks the order's own fields, then the signature over the receipt's exact text, and only
 * then parses that text and compares it with the order. The first failed step ends the check with
 * its reason. Nothing is kept between calls but the public key's PEM text.
 */
#include "sdk/ReceiptVerifier.h"

#include <nlohmann/json.hpp>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <vector>

namespace sdk {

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

// Strict base64: the length must be whole blocks and only the padding may be dropped.
bool DecodeBase64(const std::string& text, std::vector<unsigned char>& out) {
    // The cap bounds the work on overlong input; an Ed25519 signature takes only 88 characters.
    if (text.empty() || text.size() % 4 != 0 || text.size() > 1024) {
        return false;
    }
    out.assign(text.size() / 4 * 3, 0);
    const int n =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) {
        return false;
    }
    std::size_t size = static_cast<std::size_t>(n);
    // EVP_DecodeBlock counts padding as zero bytes, so each trailing '=' takes one off: 88
    // characters decode to 66 bytes, and two '=' leave the 64 of the signature.
    for (auto it = text.rbegin(); it != text.rend() && *it == '=' && size > 0; ++it) {
        --size;
    }
    out.resize(size);
    return true;
}

} // namespace

ReceiptVerifier::ReceiptVerifier(std::string publicKeyPem) : publicKeyPem_(std::move(publicKeyPem)) {}

ReceiptVerifier::Verdict ReceiptVerifier::Verify(const StoreOrder& order, std::string_view expectedProduct) const {
    if (order.cart.empty() || order.transactionId.empty()) {
        return {false, "the order names no product or transaction"};
    }
    // An empty expectedProduct skips this comparison, for callers that have no particular product
    // in mind.
    if (!expectedProduct.empty() && order.cart.front() != expectedProduct) {
        return {false, "the order is for " + order.cart.front() + ", not " + std::string(expectedProduct)};
    }
    std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(publicKeyPem_.data(), static_cast<int>(publicKeyPem_.size())));
    std::unique_ptr<EVP_PKEY, KeyFree> key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    // An empty or unreadable key ends here, so without a key every order is refused.
    if (!key || EVP_PKEY_is_a(key.get(), "ED25519") != 1) {
        return {false, "no store key to check receipts with"};
    }
    std::vector<unsigned char> signature;
    if (!DecodeBase64(order.signature, signature)) {
        return {false, "the signature is not readable"};
    }
    std::unique_ptr<EVP_MD_CTX, MdFree> ctx(EVP_MD_CTX_new());
    // Any result but 1 counts as a refusal, since OpenSSL reports errors with other values than a
    // plain mismatch.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestVerify(ctx.get(), signature.data(), signature.size(),
                         reinterpret_cast<const unsigned char*>(order.receipt.data()), order.receipt.size()) != 1) {
        return {false, "the store's signature does not match the receipt"};
    }
    // With exceptions off, bad JSON gives a discarded value, which fails the is_object test.
    const nlohmann::json receipt = nlohmann::json::parse(order.receipt, nullptr, false);
    if (!receipt.is_object() || !receipt.contains("transaction_id") || !receipt.contains("product_id") ||
        !receipt["transaction_id"].is_string() || !receipt["product_id"].is_string()) {
        return {false, "the receipt is not one of the store's"};
    }
    // The signature covers only the receipt text, so the order's own transaction and product must
    // be tied to it here. Without this, a genuine receipt would pass with a different order.
    if (receipt["transaction_id"].get<std::string>() != order.transactionId) {
        return {false, "the receipt is for another transaction"};
    }
    if (receipt["product_id"].get<std::string>() != order.cart.front()) {
        return {false, "the receipt is for another product"};
    }
    return {true, {}};
}

} // namespace sdk
