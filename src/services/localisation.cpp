#include "services/localisation.h"

#include <algorithm>
#include <set>

#include "services/stored_settings.h"
#include "services/yaml_file.h"

namespace services {
namespace {

constexpr std::array<std::string_view, Localisation::languages.size()> codes{"en", "es", "de"};
constexpr std::string_view storedKey = "language";

}  // namespace

Localisation::Localisation(const std::filesystem::path& folder, StoredSettings& store) : store(store) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") files.insert(entry.path());
    }
    for (const auto& file : files) read(file);
    setLanguage(store.getString(storedKey));
}

void Localisation::read(const std::filesystem::path& path) {
    const YamlFile file(path);
    file.requireMap(file.root);
    for (const auto& entry : file.root) {
        const auto term = file.text(entry.first);
        std::array<std::string, languages.size()> translations{term};
        YamlFile::Readers readers;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            readers[codes[i]] = [&, i](const YAML::Node& node) { translations[i] = file.text(node); };
        }
        file.readMap(entry.second, readers);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (translations[i].empty()) file.fail(entry.first, "a text under " + std::string(codes[i]));
        }
        texts.try_emplace(term, std::move(translations));
    }
}

void Localisation::setLanguage(std::string_view name) {
    const auto found = std::ranges::find(languages, name);
    if (found == languages.end()) return;
    languageIndex = static_cast<std::size_t>(found - languages.begin());
    store.setString(storedKey, name);
}

std::string Localisation::text(std::string_view term) const {
    const auto found = texts.find(term);
    return found == texts.end() ? std::string(term) : found->second[languageIndex];
}

std::string localise(std::string_view term) {
    return Localisation::current().text(term);
}

}  // namespace services
