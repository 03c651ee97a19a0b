#pragma once

#include <array>
#include <string>

/// Everything about the player that outlives a run. Change it, then call saveRecord().
namespace game::GameUI {

/// The tables have room for ten characters and pets, of which eight exist.
inline constexpr int MAX_CHAR_ID = 10;
inline constexpr int MAX_PET_ID = 10;
inline constexpr int charCount = 8;
inline constexpr int petCount = 8;
inline constexpr int mapCount = 20;
inline constexpr int questCount = 3;

inline constexpr int MAX_STAT = 3;
inline constexpr int statHealth = 0;
inline constexpr int statWeapon = 1;
inline constexpr int statAmmo = 2;
inline constexpr int maxStatLevel = 5;
inline constexpr int maxLevel = 7;
inline constexpr int maxPowerLv = 5;

inline int myCoin = 0;
inline int myContinue = 0;
inline int myCharID = 0;
/// The ship's template: myCharID, once that is loaded or chosen.
inline int mySkinID = 0;
inline std::array<int, 2> myPetID{};
inline int powerLv = 0;

inline std::array<int, MAX_CHAR_ID> charLevel{};
inline std::array<float, MAX_CHAR_ID> charXP{};
inline std::array<std::array<int, MAX_STAT>, MAX_CHAR_ID> stat{};
inline std::array<bool, MAX_CHAR_ID> unlockedChar{};
inline std::array<bool, MAX_PET_ID> unlockedPet{};
/// The highest open map of each progress slot; see updateRecordID().
inline std::array<int, 26> unlockedStage{};
/// By map number.
inline std::array<int, mapCount + 1> stageScore{};

inline int mapID = 0;
inline int questID = 1;
/// 0 is Normal, 0.5 Hard and 1 Gamer. In co-op it is the room's.
inline float difficulty = 0;
/// The player's own difficulty while in co-op.
inline float myDifficulty = 0;
inline int regionID = 0;

inline bool hasSound = true;
inline bool hasMusic = true;
/// 0 is fast, 1 good and 2 best.
inline int qualityLevel = 0;
inline float sensitivity = 1;
/// The side of the fire button: 1 or -1.
inline float controlDirX = 1;

inline std::string myUserID;
inline std::string myCountry = "none";
inline bool hasRated = false;
inline int playCount = 0;
/// 1 once a profile exists.
inline int myLevel = 0;
inline float myXP = 0;

/// Coins picked up since the last save, which reports them to the achievements.
inline int coinCollectCount = 0;
inline bool isSaveToServer = true;

/// Merges a cloud copy that is waiting, writes the profile to the disk and then to the cloud.
void saveRecord();
/// Reads the profile and repairs what is out of range. Where there is none, makes and saves a new one.
void loadRecord();
/// For a program that is ending: saves what leaving the current screen would.
void saveOnQuit();

}  // namespace game::GameUI
