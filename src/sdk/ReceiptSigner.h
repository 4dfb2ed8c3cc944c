#pragma once

#include <string>
#include <string_view>

namespace sdk {

// An Ed25519 key pair that signs store receipts. The private half never leaves the store's side.
class ReceiptSigner {
public:
    // A fresh key pair.
    static ReceiptSigner Generate();
    // From a PEM private key; an unreadable key gives a signer whose IsValid is false.
    static ReceiptSigner FromPrivatePem(std::string_view pem);

    bool IsValid() const { return !privatePem_.empty(); }
    const std::string& PrivatePem() const { return privatePem_; }
    const std::string& PublicPem() const { return publicPem_; }
    // Base64 of the signature of message; empty when the key is not valid.
    std::string Sign(std::string_view message) const;

    // The receipt text of an order: what the signature covers.
    static std::string MakeReceipt(std::string_view transactionId, std::string_view productId, long long unixTime);

private:
    std::string privatePem_;
    std::string publicPem_;
};

} // namespace sdk
