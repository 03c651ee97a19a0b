/*
 * Checks the fields of a request before other code uses them. The base check is bytes(), that a
 * name occurs exactly once and its value has an allowed length; text() and integer() add their own
 * checks to it. A failure throws a Refusal with status 400. Strings come back as references into
 * the request's fields, so they must not outlive it.
 */
#include "server/request.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <charconv>
#include <optional>

namespace server {
namespace {

/// Takes one character off the front, if it is sound UTF-8.
std::optional<char32_t> takeCharacter(std::string_view& text) {
    const unsigned char lead = text.front();
    // The leading one bits of the first byte give the length: none for ASCII, two to four for
    // longer characters. Exactly one marks a continuation byte, which cannot come first.
    const std::size_t ones = std::countl_one(lead);
    const std::size_t length = ones == 0 ? 1 : ones;
    if (ones == 1 || length > 4 || length > text.size()) return std::nullopt;

    // For the bytes 0xc3 0xa9 the mask is 0x1f, so 3 << 6 | 0x29 gives 0xe9.
    char32_t character = lead & (0x7f >> ones);
    for (const unsigned char next : text.substr(1, length - 1)) {
        if (std::countl_one(next) != 1) return std::nullopt;
        character = character << 6 | (next & 0x3f);
    }
    text.remove_prefix(length);

    constexpr std::array<char32_t, 5> lowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xd800 && character <= 0xdfff;
    // Turns down a character spelt with more bytes than it needs, such as 0xc0 0x80 for 0.
    if (character < lowestOfLength[length] || character > 0x10ffff || isSurrogate) return std::nullopt;
    return character;
}

bool isPlainText(std::string_view text) {
    while (!text.empty()) {
        const auto character = takeCharacter(text);
        if (!character || *character < 0x20 || (*character >= 0x7f && *character < 0xa0)) return false;
    }
    return true;
}

}  // namespace

const std::string& Request::bytes(const std::string& name, std::size_t shortest, std::size_t longest) const {
    if (fields.count(name) != 1) throw Refusal(badRequest, name + " must be given once");
    const std::string& value = fields.find(name)->second;
    if (value.size() < shortest || value.size() > longest) {
        throw Refusal(badRequest, fmt::format("{} must be {} to {} bytes long", name, shortest, longest));
    }
    return value;
}

const std::string& Request::text(const std::string& name, std::size_t shortest, std::size_t longest) const {
    const std::string& value = bytes(name, shortest, longest);
    if (!isPlainText(value)) throw Refusal(badRequest, name + " must be plain UTF-8 text");
    return value;
}

int Request::integer(const std::string& name, int lowest, int highest) const {
    // For a 32-bit int this is 9 + 2 = 11, enough for ten digits and a minus sign.
    constexpr std::size_t longest = std::numeric_limits<int>::digits10 + 2;
    const std::string& digits = bytes(name, 1, longest);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops quietly at the first character that is no digit, so without the test of end
    // "12a" would pass as 12.
    if (error != std::errc() || end != digits.data() + digits.size() || number < lowest || number > highest) {
        throw Refusal(badRequest, fmt::format("{} must be a whole number from {} to {}", name, lowest, highest));
    }
    return number;
}

}  // namespace server
