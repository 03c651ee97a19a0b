#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace services {

/// A YAML file that people edit. Every fault is thrown as "FILE:LINE: expected ...", and never quotes a value.
class YamlFile {
public:
    using Readers = std::map<std::string_view, std::function<void(const YAML::Node&)>>;

    explicit YamlFile(std::filesystem::path file);

    [[noreturn]] void fail(const YAML::Node& at, std::string_view expected) const;
    void requireMap(const YAML::Node& node) const;
    /// Hands each value of a map to the reader of its key. A key with no reader is a fault.
    void readMap(const YAML::Node& node, const Readers& readers) const;
    std::string text(const YAML::Node& node) const;

    const std::filesystem::path path;
    YAML::Node root;
};

}  // namespace services
