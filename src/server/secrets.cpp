/*
 * Draws random codes and compares secrets by their SHA-256 hashes, both with OpenSSL. If the
 * generator or the digest fails, it throws instead of returning a partial result.
 */
#include "server/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace server {

std::string randomCode(std::size_t length) {
    constexpr std::string_view alphabet = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";
    // Bytes from here up would favour the start of the alphabet.
    constexpr std::size_t evenBelow = 256 - 256 % alphabet.size();
    std::string code;
    while (code.size() < length) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("the system has no random numbers to give");
        // With 31 characters the limit is 248, so each character has eight bytes that lead to it.
        // A byte from 248 to 255 adds nothing and the loop draws again.
        if (byte < evenBelow) code += alphabet[byte % alphabet.size()];
    }
    return code;
}

std::string hashOf(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    if (!SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data())) {
        throw std::runtime_error("SHA-256 failed");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool isSameSecret(std::string_view one, std::string_view other) {
    const std::string oneHash = hashOf(one);
    // Both hashes have the same length whatever was passed in, so the comparison never reads past
    // the shorter input.
    return CRYPTO_memcmp(oneHash.data(), hashOf(other).data(), oneHash.size()) == 0;
}

}  // namespace server
