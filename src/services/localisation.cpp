/*
 * Loads the texts of all languages into one map at construction, and text() then picks from an
 * entry by languageIndex. Switching the language therefore reads no file and takes effect with the
 * next lookup.
 */
#include "services/localisation.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/content/files.h"
#include "services/stored_settings.h"

namespace services {
namespace {

constexpr std::string_view storedKey = "language";

}  // namespace

Localisation::Localisation(const std::filesystem::path& folder, StoredSettings& store) : store(store) {
    for (const auto& file : engine::filesBelow(folder, ".yaml")) read(file);
    // A stored name that is not in the list leaves languageIndex at 0, which is English.
    setLanguage(store.getString(storedKey));
}

void Localisation::read(const std::filesystem::path& file) {
    const auto terms = engine::Node::parseFile(file);
    for (const auto& [term, translations] : terms.entries()) {
        engine::Fields fields(translations);
        // insert leaves an existing entry alone, so the first file read wins. The texts must stand
        // in the order of languages, since languageIndex selects by position.
        texts.insert({term.text(),
                      {fields.valueOr("en", term.text()), fields.require("es").text(), fields.require("de").text()}});
        fields.finish();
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
