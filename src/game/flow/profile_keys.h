#pragma once

#include <string>
#include <variant>
#include <vector>

#include "services/stored_settings.h"

/// How the profile maps to keys, for the stored settings, the cloud copy and the save transfer.
namespace game::GameUI {

struct ProfileKey {
    std::string name;
    /// A flag is kept as 0 or 1.
    std::variant<int*, float*, bool*> value;
};

/// Every number of the profile, in the order of a transfer record.
const std::vector<ProfileKey>& profileKeys();
/// What each stored key of the profile holds, its texts included.
services::StoredSettings::Kinds profileKinds();

/// Copies the numbers to or from anything with setInt and setFloat, or getInt and getFloat. The stored settings put
/// their texts after "myXP", where afterXP writes them.
template <class Store, class Then>
void writeProfileNumbers(Store& store, Then afterXP) {
    for (const auto& [name, value] : profileKeys()) {
        if (const auto* number = std::get_if<int*>(&value)) store.setInt(name, **number);
        if (const auto* number = std::get_if<float*>(&value)) store.setFloat(name, **number);
        if (const auto* flag = std::get_if<bool*>(&value)) store.setInt(name, **flag);
        if (name == "myXP") afterXP();
    }
}

template <class Store>
void writeProfileNumbers(Store& store) {
    writeProfileNumbers(store, [] {});
}

template <class Store>
void readProfileNumbers(const Store& store) {
    for (const auto& [name, value] : profileKeys()) {
        if (const auto* number = std::get_if<int*>(&value)) **number = store.getInt(name);
        if (const auto* number = std::get_if<float*>(&value)) **number = store.getFloat(name);
        if (const auto* flag = std::get_if<bool*>(&value)) **flag = store.getInt(name) > 0;
    }
}

/// Brings numbers that have just been read within their tables, and sets mySkinID.
void repairProfile();

/// Puts the profile into the stored settings without flushing them.
void storeProfile();

std::string statKey(int charID, int type);
/// A key of a table's entry, such as "unlockedPet3".
std::string numberedKey(const char* table, int index);

}  // namespace game::GameUI
