/*
 * Converts text to and from form escaping, and bytes to and from Base64 with OpenSSL's block
 * functions.
 */
#include "services/web/encoding.h"

#include "protocol/base64.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>

namespace services {
namespace {

bool needsNoEscape(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    std::uint8_t byte = 0;
    // Both digits must be consumed: "%41" gives "A", while "%4g" stops after one digit and gives
    // none.
    if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string escapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (needsNoEscape(c)) {
            escaped += c;
        } else {
            // The cast keeps bytes above 127 from being formatted as negative numbers: 0xC3
            // becomes "%c3".
            escaped += c == ' ' ? "+" : fmt::format("%{:02x}", static_cast<std::uint8_t>(c));
        }
    }
    return escaped;
}

std::string unescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const auto byte = escapedByte(text);
        plain += byte.value_or(text.front() == '+' ? ' ' : text.front());
        text.remove_prefix(byte ? 3 : 1);
    }
    return plain;
}

std::string encodeBase64(std::span<const std::uint8_t> bytes) {
    // Each started group of 3 bytes takes 4 characters, so 4 bytes give 8. EVP_EncodeBlock also
    // writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    if (!protocol::isBase64(text)) return std::nullopt;
    // Needs the check above, as the size assumes whole groups of 4. Eight characters with two "="
    // give 6 bytes, cut to 4 below.
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // OpenSSL decodes the padding too, as zeros.
    bytes.resize(bytes.size() - std::ranges::count(text, '='));
    return bytes;
}

}  // namespace services
