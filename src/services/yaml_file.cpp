/*
 * Parses a whole YAML file on construction and offers checks that throw with its path and line.
 * readMap passes each value to the function for its key, and that function can call readMap, text
 * or fail again for what is nested inside.
 */
#include "services/yaml_file.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

#include "services/files.h"

namespace services {

YamlFile::YamlFile(std::filesystem::path file) : path(std::move(file)) {
    const auto bytes = readFile(path, 1 << 20);
    if (!bytes) throw std::runtime_error(fmt::format("{}: expected a file that can be read", path.string()));
    try {
        root = YAML::Load(*bytes);
    } catch (const YAML::Exception& error) {
        // Marks count lines from 0 and editors from 1, here and in fail.
        throw std::runtime_error(
            fmt::format("{}:{}: expected YAML: {}", path.string(), error.mark.line + 1, error.msg));
    }
}

void YamlFile::fail(const YAML::Node& at, std::string_view expected) const {
    throw std::runtime_error(fmt::format("{}:{}: expected {}", path.string(), at.Mark().line + 1, expected));
}

void YamlFile::requireMap(const YAML::Node& node) const {
    // Null passes, so an empty file reads as a map without entries.
    if (!node.IsMap() && !node.IsNull()) fail(node, "keys with values");
}

void YamlFile::readMap(const YAML::Node& node, const Readers& readers) const {
    requireMap(node);
    for (const auto& entry : node) {
        const auto reader = readers.find(text(entry.first));
        if (reader == readers.end()) {
            fail(entry.first, fmt::format("one of the keys {}", fmt::join(std::views::keys(readers), ", ")));
        }
        // A key with nothing after it skips its reader, which leaves the caller's default; an
        // unknown key has already thrown by then.
        if (!entry.second.IsNull()) reader->second(entry.second);
    }
}

std::string YamlFile::text(const YAML::Node& node) const {
    if (!node.IsScalar()) fail(node, "a text");
    // Numbers and booleans are scalars too, so 30 comes back as "30".
    return node.Scalar();
}

}  // namespace services
