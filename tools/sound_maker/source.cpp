/*
 * Turns parsed YAML into checked values, where a wrong shape ends in an exception that starts with
 * file and line. Lookups hand the file name on to each child, so a nested value can still give its
 * place. The checks report through fail(), except in load(), which has no Source yet and builds
 * the same form of message itself.
 */
#include "source.h"

#include <fmt/core.h>
#include <algorithm>

namespace sounds {

Source Source::load(const std::string& file) {
    try {
        return {file, YAML::LoadFile(file)};
    } catch (const YAML::Exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

Source Source::operator[](const std::string& key) const {
    if (!has(key)) fail(fmt::format("expected '{}'", key));
    return {file, node[key]};
}

std::map<std::string, Source> Source::entries() const {
    if (!node.IsMap()) fail("expected a map");
    std::map<std::string, Source> entries;
    for (const auto& entry : node) {
        const Source key(file, entry.first);
        // A repeated key makes emplace() return false, and the error points at the second
        // occurrence.
        if (!entries.emplace(key.text(), Source(file, entry.second)).second) key.fail(key.text() + " is given twice");
    }
    return entries;
}

std::vector<Source> Source::items() const {
    if (!node.IsSequence()) fail("expected a list");
    std::vector<Source> items;
    for (const auto& item : node) items.push_back({file, item});
    return items;
}

void Source::allowOnly(const std::string& keys) const {
    for (const auto& [key, value] : entries()) {
        if (!std::ranges::count(split(keys), key)) value.fail(fmt::format("'{}' is not one of: {}", key, keys));
    }
}

std::string Source::text() const {
    if (!node.IsScalar()) fail("expected text");
    return node.Scalar();
}

double Source::number() const {
    double value = 0;
    // decode() returns false on a mismatch instead of throwing, which lets fail() add the place.
    if (!YAML::convert<double>::decode(node, value)) fail("expected a number");
    return value;
}

std::string Source::text(const std::string& key, const std::string& absent) const {
    return has(key) ? (*this)[key].text() : absent;
}

double Source::number(const std::string& key, double absent) const {
    return has(key) ? (*this)[key].number() : absent;
}

std::string Source::place() const {
    return fmt::format("{}:{}", file, node.Mark().line + 1);
}

void Source::fail(const std::string& message) const {
    throw std::runtime_error(place() + ": " + message);
}

std::vector<std::string> split(const std::string& text, const char* separators) {
    std::vector<std::string> pieces;
    // After the last piece, end and then start are npos, so the next search finds nothing and the
    // loop stops.
    for (size_t start = 0; (start = text.find_first_not_of(separators, start)) != std::string::npos;) {
        const size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

}  // namespace sounds
