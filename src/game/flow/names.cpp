/*
 * Answers questions about pilots, pets and maps from constant tables: names, descriptions, images
 * and tunes. Each getter picks a column, and pilotText or cell finds the row and deals with an ID
 * that has none. Texts for the player then pass through localise, while the names of images, tunes
 * and other resources are returned as they stand. Pilots and pets are counted from 0, maps from 1.
 */
#include "game/flow/names.h"

#include <fmt/core.h>

#include <charconv>

#include "game/core/random.h"
#include "game/flow/profile.h"
#include "game/flow/table.h"
#include "services/localisation.h"

namespace game::GameUI {
namespace {

using services::localise;

// The texts for the player are kept in English and handed to localise as they are, so rewording
// one, even a curly quote or a double space, changes what is looked up. resourceName and the two
// images go out untranslated.
struct Pilot {
    const char* resourceName;
    const char* name;
    const char* autoName;
    const char* autoImage;
    const char* superName;
    const char* superImage;
    const char* description;
};

// The position of a row is the charID, so rows must not be reordered. If charCount grows, a row
// has to be added with it: the rest of the array would be filled with null pointers, and a
// std::string cannot be made from one.
constexpr Pilot pilots[charCount] = {
    {"otis", "Otis", "Bomb", "fxbomb1", "Missile", "fxhoming1", "Otis blah blah"},
    {"ben", "Ben", "Plasma", "fxplasma1", "Ring", "fxring1",
     "A fresh grad from the Rebel Space Academy, Ben has built planes out of scrap in the fight against the growing "
     "Federation and Alien threat. He engineered one for himself with a few ‘perks’"},
    {"angelica", "Angelica", "Surfer Missile", "fxsurfer", "Napalm", "fxnapalm1",
     "A freelancer of the first war, Angelica blew her earnings on handbags and skincare. Now back to work to "
     "replenish her coffers or risk having to take public transport to get around town."},
    {"bigted", "Big Ted", "Crawler Laser", "fxcrawler", "Heal", "fxheart",
     "If someone asked if you believe in UFO’s you’d gaze into the distance and say you believe in Big Ted. The "
     "medical bear traverses the galaxy in search of causes worth fighting for."},
    {"yolo", "Yolo Creed", "Bomb", "fxbomb1", "Air Strike", "airstrike",
     "A spice trader and infamous privateer, Yolo has the experience and silky tongue to smooth his way out of "
     "trouble. He shortcuts to maximize profits and lives on the edge. What a charmer."},
    {"paul", "Paul", "Rear Burst", "fxrear", "Pulse", "fxdiagonal2",
     "A veteran taxi driver. His reputation built on flying through warzones and pirate territories. Smart people stay "
     "on his good side, the rest end up in a recycling bin."},
    {"jonathan", "Jonathan", "Rear Turret", "fxrearturret", "Shield", "fxshield0",
     "Once employed by the Federation as a miner, he was made redundant after his job was outsourced.  Instead of "
     "returning to the Scrapyard he took up freelance work."},
    {"messenger", "Messenger", "Soul Seeker", "fxsoulseeker", "Black Fire", "fxshadowfire",
     "Death’s servant journeys across space and time in search of something… or someone."},
};

struct Pet {
    const char* name;
    const char* description;
    const char* image;
};

// Indexed by petID, and under the same rule as the pilots: one full row for each of petCount.
constexpr Pet pets[petCount] = {
    {"Laser Pup", "Short Laser", "uipetlaserpup"},         {"Laser Dog", "Forward Laser", "uipetlaserdog"},
    {"Bomber Orange", "Drops Bombs", "uipetbomberorange"}, {"Crushy", "Homing Missiles", "uipetcrushy"},
    {"Regenerist", "Restores Health", "uipetregenerist"},  {"Spinning Koji", "360 Orbit bullets", "uipetspinningkoji"},
    {"Wingman", "Follows Your Lead", "uipetwingman"},      {"Monfurious", "Rapid Fire", "uipetmonfurious"},
};

// The table of maps takes its length from its rows, so a new map needs only a row at the end.
struct Map {
    const char* name;
    const char* description;
};

/// From map 1.
constexpr Map maps[] = {
    {"Village", "A nearby village has been overrun by a new weapon known as the Crushinator"},
    {"Space Mine", "Federation miners have been harvesting crystals to power their devastating laser weapons"},
    {"Wasted City", "Sweep through the smoldering ruins to save what's left of a once great city"},
    {"Bio Lab", "Using mysterious alien tech, a new breed of bioweapon are being engineered"},
    {"The Fleet", "A large Federation force is approaching"},
    {"Molten Furnace", "Journey across the fiery sea of alien world"},
    {"Decayed Jungle", "An alien jungle where swarms threaten to grow out of control"},
    {"Scrapyard", "The factory where war machines are reclaimed, rebuilt and relaunched"},
    {"The Den", "Home and breeding ground of the aliens"},
    {"Vortex", "A huge derelict battlecruiser has been missing for years"},
    {"Desert Fortress", "Strategic Federation outpost where several anti-rebel attacks are carried out."},
    {"Underwater Laboratory", "They’re creating an army of cloned soldiers using outlawed technology."},
    {"Mutant City", "Years of war and atomic waste have mutated a small city into a twisted alien underworld."},
    {"Factory", "One of the Federation’s key assembly lines where new war machines are born."},
    {"Temple of Ancient Evil", "Those who journey through the halls of darkness have never returned the same."},
};

// Maps that play a tune other than the one with their own number. Maps 2, 4, 5 and 9 are not
// listed and get bgm2, bgm4, bgm5 and bgm9 from getBGM.
constexpr std::pair<int, const char*> borrowedTunes[] = {
    {1, "bgmcasino"}, {3, "bgm6"},  {6, "bgm1"},  {7, "bgm6"},  {8, "bgm2"},  {10, "bgm4"},
    {11, "bgm6"},     {12, "bgm2"}, {13, "bgm4"}, {14, "bgm3"}, {15, "bgm7"},
};

constexpr const char* noName = "No Name";

// The column is passed as a pointer to a member, so that one function serves each translated pilot
// text. An ID without a row gives the placeholder, which is not translated.
std::string pilotText(int charID, const char* Pilot::*term) {
    const Pilot* pilot = rowOf(pilots, charID);
    return pilot ? localise(pilot->*term) : noName;
}

// The counterpart of pilotText for any of the tables: it translates nothing, and an ID without a
// row gives an empty text instead of the placeholder. The pointer leads into a constant table, so
// it stays valid.
template <class Row, size_t size>
const char* cell(const Row (&table)[size], int index, const char* Row::*column) {
    const Row* row = rowOf(table, index);
    return row ? row->*column : "";
}

}  // namespace

std::string getCharMapName(int charID) {
    return cell(pilots, charID, &Pilot::resourceName);
}

std::string getCharName(int charID) {
    return pilotText(charID, &Pilot::name);
}

std::string getCharDescription(int charID) {
    return pilotText(charID, &Pilot::description);
}

std::string getCharShortDescription(int charID) {
    return rowOf(pilots, charID) ? "" : noName;
}

std::string getAutoName(int charID) {
    return pilotText(charID, &Pilot::autoName);
}

std::string getAutoImage(int charID) {
    return cell(pilots, charID, &Pilot::autoImage);
}

std::string getSuperName(int charID) {
    return pilotText(charID, &Pilot::superName);
}

std::string getSuperImage(int charID) {
    return cell(pilots, charID, &Pilot::superImage);
}

std::string getPetName(int petID) {
    return localise(cell(pets, petID, &Pet::name));
}

std::string getPetShortDescription(int petID) {
    return localise(cell(pets, petID, &Pet::description));
}

std::string getPetPngName(int petID) {
    return cell(pets, petID, &Pet::image);
}

std::string getMapName(int map) {
    // Map 3 is row 2, "Wasted City". Zero and negative numbers are turned away before 1 is taken
    // off.
    return map > 0 ? localise(cell(maps, map - 1, &Map::name)) : "";
}

std::string getMapDescription(int map) {
    return map > 0 ? localise(cell(maps, map - 1, &Map::description)) : "";
}

std::string getMapName(std::string_view name) {
    constexpr size_t prefixLength = 3;
    int map = 0;
    // Skips three characters without checking which they are, then reads digits up to the first
    // other character: "map12" and "map12b" both give 12, "Underwater Laboratory". With no digits
    // there, or a number too large for an int, from_chars leaves map at 0, and the name comes out
    // empty.
    if (name.size() > prefixLength) std::from_chars(name.data() + prefixLength, name.data() + name.size(), map);
    return getMapName(map);
}

std::string getBGM(int map) {
    for (const auto& [borrower, tune] : borrowedTunes) {
        if (borrower == map) return tune;
    }
    // The number is not checked against the table of maps: 16 would give "bgm16".
    return fmt::format("bgm{}", map);
}

std::string getRandomName() {
    // Not quite the pilots' resource names: the fifth is "creed" here and "yolo" there, so that
    // column cannot stand in for this list.
    constexpr const char* stems[] = {"otis", "ben", "angelica", "bigted", "creed", "paul", "jonathan", "messenger"};
    // The index relies on RndReal staying below its argument, here 8; a result of 8 would read
    // past the end.
    const char* stem = stems[Common::RndReal(static_cast<int>(std::size(stems)))];
    // The number is not padded, as in "paul7" or "paul417", and nothing here keeps two players
    // from drawing the same name.
    return fmt::format("{}{}", stem, Common::RndReal(1000));
}

}  // namespace game::GameUI
