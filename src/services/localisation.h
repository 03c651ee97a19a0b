#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/current.h"

namespace services {

class StoredSettings;

/// Texts by term, in the player's language. A term is its own English text unless its entry gives another.
class Localisation : public engine::Current<Localisation> {
public:
    /// Each by its own name for itself, which is what the options screen shows.
    static constexpr std::array<std::string_view, 3> languages{"English", "Español", "Deutsch"};

    /// Reads every .yaml file of the folder: `TERM: {es: TEXT, de: TEXT}`. Throws with file and line on a fault.
    /// Of a term that two files hold, the file that sorts first counts.
    Localisation(const std::filesystem::path& folder, StoredSettings& store);

    std::string_view language() const { return languages[languageIndex]; }
    /// Remembered for the next run. A name that is not in the list changes nothing.
    void setLanguage(std::string_view name);

    bool hasTerm(std::string_view term) const { return texts.contains(term); }
    /// An unknown term comes back as it is.
    std::string text(std::string_view term) const;

private:
    void read(const std::filesystem::path& file);

    StoredSettings& store;
    std::size_t languageIndex = 0;
    std::map<std::string, std::array<std::string, languages.size()>, std::less<>> texts;
};

/// Localisation::current().text(term).
std::string localise(std::string_view term);

}  // namespace services
