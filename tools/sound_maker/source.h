#pragma once

#include <yaml-cpp/yaml.h>
#include <map>
#include <string>
#include <vector>

namespace sounds {

/// A value in a YAML file that can say where it stands. Asking it for what it is not throws an error with that place.
class Source {
public:
    static Source load(const std::string& file);

    bool has(const std::string& key) const { return node.IsMap() && node[key]; }
    Source operator[](const std::string& key) const;
    std::map<std::string, Source> entries() const;
    std::vector<Source> items() const;
    /// Throws unless this is a map with none but these keys, which are separated by spaces.
    void allowOnly(const std::string& keys) const;

    std::string text() const;
    double number() const;
    std::string text(const std::string& key, const std::string& absent) const;
    double number(const std::string& key, double absent) const;

    std::string place() const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    Source(std::string file, const YAML::Node& node) : file(std::move(file)), node(node) {}

    std::string file;
    const YAML::Node node;
};

/// The pieces of a text between any of the separators, without the empty ones.
std::vector<std::string> split(const std::string& text, const char* separators = " \n");

}  // namespace sounds
