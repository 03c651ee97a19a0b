#pragma once

#include <string>
#include <string_view>

/// What characters, pets and maps are called. Names and descriptions come in the player's language.
namespace game::GameUI {

/// The word by which a character's sounds and portraits are named.
std::string getCharMapName(int charID);
std::string getCharName(int charID);
std::string getCharDescription(int charID);
std::string getCharShortDescription(int charID);
std::string getAutoName(int charID);
std::string getAutoImage(int charID);
std::string getSuperName(int charID);
std::string getSuperImage(int charID);

std::string getPetName(int petID);
std::string getPetShortDescription(int petID);
std::string getPetPngName(int petID);

/// Empty for the maps of the third quest.
std::string getMapName(int mapID);
/// Of a room's map text, such as "map7". Empty for any other text.
std::string getMapName(std::string_view name);
std::string getMapDescription(int mapID);
std::string getBGM(int mapID);

/// A default nickname, such as "bigted417".
std::string getRandomName();

}  // namespace game::GameUI
