/*
 * Holds the settings of the game's enemies as constant data, grouped by the area they belong to.
 * Small helpers turn the numbers of a row into hit points that point at a tuning ratio, so the
 * table is fixed while the strength it yields follows the ratio of the moment. A field left out
 * takes the default from CatalogueRow, which for most settings means that the enemy keeps what its
 * template gave it. Habits that plain numbers can't express are left to the prepare functions,
 * named in the rows that need them. The table leaves here only as a read-only span.
 */
#include "game/enemies/catalogue_row.h"
#include "game/enemies/preparations.h"
#include "game/flow/tuning.h"

namespace game {
namespace {

using Kind = EnemyKinds;
using Row = CatalogueRow;

/// Hit points that grow with the ratio of ordinary enemies, with that of bosses, or not at all.
constexpr HitPoints small(float times, float plus = 0) {
    // Stores the address of the ratio, not its value. That lets the rows be compile-time constants
    // although the ratio can change while the game runs; copying the number here would freeze it.
    // The sum is worked out when setHitPoints applies the row, and only the first part scales:
    // small(2, 4), as for enemywalker1, gives 7 at a ratio of 1.5 and 10 at a ratio of 3. A change
    // to the ratio after that does not reach an enemy whose hp is already set.
    return {&GameUI::aiHPRatio, times, plus};
}

// The choice between the two ratios is about how an enemy should scale, and the name alone does
// not decide it: enemysai and enemybrain follow the boss ratio, while bossgreatone and
// bossfortressspawner follow the ordinary one. Moving a row from one helper to the other therefore
// changes its strength wherever the two ratios differ, even with the same numbers. A rebuilt entry
// has to come from one of these two helpers, because apply looks for its ratio pointer before it
// treats the enemy as rebuilt.
constexpr HitPoints large(float times, float plus = 0) {
    // The fixed part matters most at low ratios. For bossschlurgle, large(230, 230) gives 460 at a
    // ratio of 1 and 690 at 2, so doubling the ratio adds only half as much again. The rebuilt
    // pair replaces the usual one and is not added to it: at a ratio of 1.5 bosscrushinator has
    // 100 * 1.5 + 30 = 180, but 60 * 1.5 + 40 = 130 on the Scrapyard map, where it also becomes a
    // mid-boss with a reward ratio of 2.
    return {&GameUI::bossHPRatio, times, plus};
}

// For enemies whose strength must not move with the tuning, such as enemyplane2 and the two
// enemytrail rows. The points must not be 0: fixed(0) equals an empty HitPoints, which
// setHitPoints takes as no setting at all, so the enemy would keep its template's value instead of
// dropping to nothing. Rows that add hpOnly, as bosstumbler and bossrecyclertrain do, set hp to 1
// but leave maxHP alone, so the two may differ from the start.
constexpr HitPoints fixed(float points) {
    // Naming only plus leaves ratio null and times 0. The null pointer is what marks the points as
    // fixed: setHitPoints tests it before reading through it and puts 0 in place of the scaled
    // part, so fixed(0.5f) comes to 0 + 0.5 = 0.5 whatever the tuning says. The parameter stands
    // for the whole amount, unlike the first one of the other two helpers, which is a multiplier;
    // swapping fixed(1) for small(1) would tie the enemy to the ratio again.
    return {.plus = points};
}

// clang-format off
constexpr Row rows[] = {
    // The Temple of Ancient Evil
    {.name = "bossschlurgle", .kind = Kind::BOSSSCHLURGLE, .hp = large(230, 230), .traits = Row::intro | Row::cruises,
     .speed = 0.4f, .weaponResistance = 0.5f, .boss = "SCHLURGLE THE WISE"},
    {.name = "schlurglebody", .hp = large(150), .traits = Row::hpOnly},
    {.name = "schlurglespawner", .hp = large(200), .traits = Row::hpOnly},
    {.name = "schlurglebiggun", .hp = large(300), .traits = Row::hpOnly},
    {.name = "schlurglespray", .hp = large(200), .traits = Row::hpOnly},
    {.name = "enemyghost", .kind = Kind::ENEMYGHOST, .hp = small(1, 1), .traits = Row::intro, .also = prepare::ghost},
    {.name = "enemyscorpion1", .kind = Kind::ENEMYSCORPION1, .hp = small(10, 10)},
    {.name = "enemyghostwall", .kind = Kind::ENEMYGHOSTWALL, .hp = small(5)},

    // The Factory
    {.name = "bosstumbler", .kind = Kind::BOSSTUMBLER, .hp = fixed(1),
     .traits = Row::intro | Row::hpOnly | Row::untargetable, .also = prepare::tumblerHub},
    {.name = "bosstumblerfan", .kind = Kind::BOSSTUMBLERFAN, .traits = Row::untargetable, .speed = 0.2f,
     .speedUp = 0.08f},
    {.name = "bosstumblerbot", .kind = Kind::BOSSTUMBLERBOT, .hp = large(150, 190), .traits = Row::intro,
     .also = prepare::bossPart},
    {.name = "enemywalker1", .kind = Kind::ENEMYWALKER1, .hp = small(2, 4), .traits = Row::loose, .speed = 0.4f,
     .speedUp = 0.2f},
    {.name = "enemywallturret1", .kind = Kind::ENEMYWALLTURRET1, .hp = small(20, 30), .speed = 0.4f, .speedUp = 0.2f},
    {.name = "enemycrawler1", .kind = Kind::ENEMYCRAWLER1, .hp = small(2, 3), .speed = 0.3f, .speedUp = 0.1f},
    {.name = "enemycargo", .kind = Kind::ENEMYCARGO, .hp = small(10, 14), .speed = 0.4f, .speedUp = 0.2f,
     .also = prepare::cargo},

    // The Mutant City
    {.name = "stage13debris*", .kind = Kind::STAGE13DEBRIS},
    {.name = "bossinvidious", .kind = Kind::BOSSINVIDIOUS, .hp = large(310, 400), .traits = Row::intro,
     .weaponResistance = 0.4f, .boss = "PRINCE INVIDIOUS", .also = prepare::invidious},
    {.name = "enemysewerbot", .kind = Kind::ENEMYSEWERBOT},
    {.name = "enemysai", .kind = Kind::ENEMYSAI, .hp = large(70, 150)},

    // The Underwater Laboratory
    {.name = "bossatomicall", .kind = Kind::BOSSATOMICALL, .hp = large(560), .traits = Row::intro | Row::scriptedDeath,
     .also = prepare::crew},
    {.name = "bossatomicboy", .kind = Kind::BOSSATOMICBOY, .hp = large(12, 20), .also = prepare::atomicBoy},
    {.name = "enemyminerrobot2", .kind = Kind::ENEMYMINEROBOT2, .hp = small(30, 90)},
    {.name = "enemyminerrobot3", .kind = Kind::ENEMYMINEROBOT2, .hp = small(30, 90)},
    {.name = "enemysubmarine1", .kind = Kind::ENEMYSUBMARINESTRAIGHT, .hp = small(2, 3), .traits = Row::cruises,
     .speed = 0.6f},
    {.name = "enemysubmarine2", .kind = Kind::ENEMYSUBMARINESTRAIGHT, .hp = small(2, 3), .traits = Row::cruises,
     .speed = 0.6f},
    {.name = "enemysubmarine3", .kind = Kind::ENEMYSUBMARINEZIGZAG, .hp = small(2, 3), .traits = Row::cruises,
     .speed = 0.5f},
    {.name = "enemysubmarine4", .kind = Kind::ENEMYSUBMARINEZIGZAG, .hp = small(2, 3), .traits = Row::cruises,
     .speed = 0.5f},

    // The Desert Fortress
    {.name = "bossfortressspawner", .kind = Kind::BOSSFORTRESSSPAWNER, .hp = small(10, 30)},
    {.name = "bossfortressturret", .kind = Kind::BOSSFORTRESSTURRET, .hp = large(20, 40)},
    {.name = "bossfortresslaser", .kind = Kind::BOSSFORTRESSTURRETLARGE, .hp = large(80, 60)},
    {.name = "bossfortress", .kind = Kind::BOSSFORTRESS, .hp = large(100, 100), .boss = "THE FORTRESS"},
    {.name = "enemyturretvertical", .kind = Kind::TURRETVERTICAL, .hp = small(18, 40)},
    {.name = "enemyrockpillar1", .kind = Kind::ENEMYROCKPILLAR, .hp = small(15, 30)},
    {.name = "enemymissilesilo1", .kind = Kind::ENEMYMISSILESILO, .hp = small(3, 3)},
    {.name = "stage11door", .kind = Kind::STAGE11DOOR, .hp = small(10, 40)},

    // The Vortex
    {.name = "bossbehemoth", .kind = Kind::BOSSBEHEMOTH, .hp = large(600, 400), .speed = 0.3f,
     .weaponResistance = 0.4f},
    {.name = "bossbehemothmonster", .kind = Kind::BOSSBEHEMOTHMONSTER, .hp = small(280, 400), .traits = Row::intro,
     .weaponResistance = 0.4f},
    {.name = "behemothspawner", .kind = Kind::BOSSBEHEMOTHSPAWNER, .hp = small(10)},
    {.name = "behemothturretsmall", .kind = Kind::BOSSBEHEMOTHTURRETSMALL, .hp = small(30)},
    {.name = "behemothturretlarge", .kind = Kind::BOSSBEHEMOTHTURRETLARGE, .hp = small(35, 40)},
    {.name = "behemothturretmissile", .kind = Kind::BOSSBEHEMOTHTURRETMISSILE, .hp = small(20, 20)},
    {.name = "behemoththruster*", .kind = Kind::BOSSBEHEMOTHTHRUSTER, .hp = small(30), .also = prepare::thruster},

    // The Village, and the Federation's rank and file
    {.name = "enemyturretring*", .kind = Kind::ENEMYTURRETRING, .hp = small(5)},
    {.name = "enemyring1", .kind = Kind::ENEMYRING1, .traits = Row::untargetable},
    {.name = "enemyring2", .kind = Kind::ENEMYRING2, .traits = Row::untargetable},
    {.name = "enemyplane1", .kind = Kind::ENEMYPLANE1, .traits = Row::cruises, .speed = 0.45f},
    {.name = "enemyplane2", .kind = Kind::ENEMYPLANE2, .hp = fixed(1), .traits = Row::hpOnly | Row::cruises,
     .speed = 0.5f},
    {.name = "enemytrooper", .kind = Kind::ENEMYTROOPER, .traits = Row::cruises | Row::loose, .speed = 0.2f},
    {.name = "enemytrooper2", .kind = Kind::ENEMYTROOPER, .traits = Row::cruises | Row::loose, .speed = 0.2f},
    {.name = "enemytrail1", .kind = Kind::ENEMYTRAILER, .hp = fixed(0.5f), .speed = 0.3f},
    {.name = "enemytrail2", .kind = Kind::ENEMYTRAILER, .hp = fixed(0.5f), .speed = 0.3f},
    {.name = "enemychopper", .kind = Kind::ENEMYCHOPPER, .traits = Row::loose, .speed = 0.17f},
    {.name = "turretcrushinator", .kind = Kind::TURRETCRUSHINATOR, .hp = large(40)},
    {.name = "enemyturretbullet", .kind = Kind::ENEMYTURRETBULLET, .hp = small(7)},
    {.name = "enemyturret3way", .kind = Kind::ENEMYTURRET3WAY, .hp = small(8, 4), .also = prepare::threeWayTurret},
    {.name = "enemyturretlaser", .kind = Kind::ENEMYTURRETLASER, .hp = small(8, 4)},
    {.name = "enemyturrettower", .kind = Kind::ENEMYTURRETTOWER, .hp = small(10)},
    {.name = "enemyturrettower2", .kind = Kind::ENEMYTURRETTOWER, .hp = small(3, 4), .removeRangeX = 100},
    {.name = "enemyturrettower3", .kind = Kind::ENEMYTURRETTOWER, .hp = small(10, 20), .removeRangeX = 250},
    {.name = "bosscrushinator", .kind = Kind::BOSSCRUSHINATOR, .hp = large(100, 30),
     .traits = Row::intro | Row::untargetable, .speed = 0.15f, .weaponResistance = 0.2f, .boss = "THE CRUSHINATOR",
     .rebuilt = large(60, 40), .also = prepare::crushinator},

    // The Space Mine
    {.name = "enemyrock1", .kind = Kind::ENEMYROCK1, .hp = small(7), .traits = Row::scriptedDeath, .rewardRatio = 0.5f,
     .also = prepare::slowDrift},
    {.name = "enemyrock2", .kind = Kind::ENEMYROCK2, .hp = small(7), .traits = Row::scriptedDeath, .rewardRatio = 0.5f,
     .also = prepare::slowDrift},
    {.name = "enemyrock3", .kind = Kind::ENEMYROCK3, .hp = small(4), .rewardRatio = 0, .also = prepare::slowDrift},
    {.name = "enemyminerrobot1", .kind = Kind::ENEMYMINERROBOT1, .traits = Row::loose, .speed = 0.15f},
    {.name = "enemymineship1", .kind = Kind::ENEMYMINERSHIP1, .hp = small(20, 50), .speed = 0.2f},
    {.name = "enemyspawner1", .kind = Kind::ENEMYSPAWNER1, .hp = small(12), .rewardRatio = 0.5f},
    {.name = "bossterrivore", .kind = Kind::BOSSTERRIVORE, .hp = large(240), .speed = 0.15f,
     .boss = "THE TUNNELING TERRIVOR", .rebuilt = large(120, 120), .also = prepare::terrivore},
    {.name = "terrivore*", .kind = Kind::BOSSTERRIVOREPART, .hp = large(4, 3),
     .traits = Row::scriptedDeath | Row::hpOnly, .weaponResistance = 0.6f, .also = prepare::terrivoreSegment},

    // The Wasted City
    {.name = "enemytank1", .kind = Kind::ENEMYTANK1, .hp = small(5, 3),
     .traits = Row::hpOnly | Row::cruises | Row::loose, .speed = 0.1f},
    {.name = "enemybomber1", .kind = Kind::ENEMYBOMBER1, .hp = small(15), .traits = Row::hpOnly | Row::cruises,
     .speed = 1.2f},
    {.name = "enemytower1", .kind = Kind::ENEMYTOWER1, .hp = small(35, 15)},
    {.name = "buildingp*", .hp = small(8, 8), .traits = Row::hpOnly | Row::harmless | Row::loose | Row::untargetable,
     .rewardRatio = 0.3f, .also = prepare::building},
    {.name = "stage3car*", .traits = Row::harmless | Row::untargetable},
    {.name = "bossblackbird", .kind = Kind::BOSSBLACKBIRD, .hp = large(280, 30), .traits = Row::intro, .speed = 0.15f,
     .boss = "BLACK BIRD", .rebuilt = large(160, 90), .also = prepare::blackBird},

    // The Bio Lab
    {.name = "stage4door*", .hp = small(40), .traits = Row::hpOnly | Row::harmless | Row::untargetable},
    {.name = "enemybrain", .kind = Kind::ENEMYBRAIN, .hp = large(120), .speed = 0.15f, .rewardRatio = 2,
     .midBoss = "BRAIN", .rebuilt = large(60, 10)},
    {.name = "bosskojorius", .kind = Kind::BOSSKOJORIUS, .hp = large(150), .traits = Row::intro | Row::scriptedDeath,
     .speed = 0.15f, .boss = "HALCYON", .rebuilt = large(60, 60), .also = prepare::kojorius},
    {.name = "enemykojoriusbird", .kind = Kind::BOSSKOJORIUSPART, .hp = large(6, 8), .weaponResistance = 0.15f,
     .also = prepare::kojoriusBird},

    // The Fleet
    {.name = "enemyskybreaker", .kind = Kind::ENEMYSKYBREAKER, .hp = small(30), .traits = Row::untargetable,
     .speed = 0.12f, .removeRangeX = 100},
    {.name = "enemysuperskybreaker", .kind = Kind::ENEMYSKYBREAKER, .hp = small(30),
     .traits = Row::scriptedDeath | Row::untargetable, .removeRangeX = 260, .also = prepare::moored},
    {.name = "enemyskybreakerturret", .kind = Kind::ENEMYSKYBREAKERBEAM, .hp = small(5, 3)},
    {.name = "enemyskybreakerspawner", .kind = Kind::ENEMYSKYBREAKERSPAWNER, .hp = small(5, 3)},
    {.name = "enemysuperturret", .kind = Kind::ENEMYSKYBREAKERBEAM, .hp = small(6, 13)},
    {.name = "enemysuperspawner", .kind = Kind::ENEMYSUPERSPAWNER, .hp = small(6, 13)},
    {.name = "enemyhunter1", .kind = Kind::ENEMYHUNTER1, .traits = Row::cruises, .speed = 0.4f, .rewardRatio = 2},
    {.name = "enemyhunterblack", .kind = Kind::ENEMYHUNTERBLACK, .traits = Row::cruises, .speed = 0.5f,
     .rewardRatio = 2},
    {.name = "enemyplane3", .kind = Kind::ENEMYPLANE3, .traits = Row::cruises, .speed = 0.5f},
    {.name = "enemyplane4", .kind = Kind::ENEMYPLANE3, .traits = Row::cruises, .speed = 0.6f},
    {.name = "enemycruiser1", .kind = Kind::ENEMYCRUISER1, .hp = small(14, 19), .traits = Row::cruises, .speed = 0.14f},
    {.name = "enemymineship2", .kind = Kind::ENEMYCRUISER1, .hp = small(12, 24), .traits = Row::cruises,
     .speed = 0.16f},
    {.name = "bosshalcyon", .kind = Kind::BOSSHALCYON, .hp = large(200), .traits = Row::intro | Row::cruises,
     .speed = 0.15f, .boss = "CYCLONIUS", .rebuilt = large(100)},
    {.name = "bosshalcyonturret", .kind = Kind::BOSSHALCYONTURRET, .hp = large(7, 4), .weaponResistance = 0.4f},
    {.name = "bosshalcyonturretgrey", .kind = Kind::BOSSHALCYONTURRET, .hp = large(8, 7), .traits = Row::untargetable},
    {.name = "bosshalcyonsquid*", .kind = Kind::BOSSHALCYONSQUID, .hp = large(40), .speed = 0.5f, .rebuilt = large(25)},

    // The Molten Furnace
    {.name = "enemybigworm1", .kind = Kind::ENEMYBIGWORM, .hp = small(8, 14), .traits = Row::cruises, .speed = 0.05f,
     .rewardRatio = 2, .also = prepare::bigWorm},
    {.name = "enemysmallworm1", .kind = Kind::ENEMYSMALLWORM, .traits = Row::cruises, .speed = 0.05f, .rewardRatio = 2},
    {.name = "enemyinsect1", .kind = Kind::ENEMYINSECT1, .hp = small(5, 9), .rewardRatio = 1.5f},
    {.name = "bossprotohydra", .kind = Kind::BOSSPROTOHYDRA, .hp = large(300, 300), .traits = Row::intro,
     .weaponResistance = 0.5f, .boss = "PROTOHYDRA", .also = prepare::protohydra},
    {.name = "enemysnake1", .kind = Kind::ENEMYSNAKE1, .hp = small(6, 10), .rewardRatio = 1.5f, .also = prepare::snake},
    {.name = "enemyboulder1", .kind = Kind::ENEMYBOULDER1, .hp = small(11), .traits = Row::scriptedDeath,
     .also = prepare::slowDrift},
    {.name = "enemyboulder2", .kind = Kind::ENEMYBOULDER2, .also = prepare::fastDrift},

    // The Decayed Jungle
    {.name = "enemywatcher1", .kind = Kind::ENEMYWATCHER1, .hp = small(6, 9), .traits = Row::intro | Row::cruises,
     .speed = 0.3f, .rewardRatio = 1.5f, .also = prepare::watcher},
    {.name = "enemywormpurple", .kind = Kind::ENEMYWORMPURPLE, .hp = small(30, 30), .rewardRatio = 1.5f,
     .also = prepare::purpleWorm},
    {.name = "enemyswarmbig", .kind = Kind::ENEMYSWARMBIG, .hp = small(40, 60), .speed = 0.2f, .midBoss = "THE SWARM"},
    {.name = "bossmalice", .kind = Kind::BOSSMALICE, .hp = large(280), .traits = Row::intro | Row::scriptedDeath,
     .speed = 0.08f, .weaponResistance = 0.6f, .boss = "MALICE"},
    {.name = "bossmalicehelper1", .kind = Kind::BOSSMALICEHELPER1, .hp = small(5), .speed = 0.17f,
     .also = prepare::maliceHelper},
    {.name = "bossmalicehelper2", .kind = Kind::BOSSMALICEHELPER2, .hp = small(5), .speed = 0.17f},

    // The Scrapyard
    {.name = "bossrecycler", .kind = Kind::BOSSRECYCLER, .hp = large(200, 20), .traits = Row::intro},
    // The Recycler shows the hit points of its core against its own, so the core is given as many.
    {.name = "bossrecyclercore", .hp = large(200, 20)},
    {.name = "bossrecyclerbot", .kind = Kind::BOSSRECYCLERBOT, .hp = large(140, 100), .traits = Row::intro,
     .speed = 0.25f, .also = prepare::bossPart},
    {.name = "bossrecyclertrain", .kind = Kind::BOSSRECYCLERTRAIN, .hp = fixed(1), .traits = Row::hpOnly, .speed = 0.4f,
     .speedUp = 0.1f},
    {.name = "bossrecyclertrash*", .kind = Kind::BOSSRECYCLERTRASH, .hp = large(2, 2), .speed = 0.28f,
     .speedUp = 0.05f},
    {.name = "bossrecyclertrash4", .kind = Kind::BOSSRECYCLERTRASH, .hp = large(6, 12)},

    // The Den
    {.name = "enemybubble1", .kind = Kind::ENEMYBUBBLE1, .hp = small(7, 8), .traits = Row::scriptedDeath},
    {.name = "enemybubble2", .kind = Kind::ENEMYBUBBLE2, .hp = small(7, 8), .traits = Row::scriptedDeath},
    {.name = "enemybubble3", .kind = Kind::ENEMYBUBBLE3, .hp = small(3, 4), .traits = Row::scriptedDeath},
    {.name = "enemybubble4", .kind = Kind::ENEMYBUBBLE4, .hp = small(1, 2)},
    {.name = "enemybaby", .kind = Kind::ENEMYBABY, .hp = small(0.25f), .traits = Row::hpOnly, .also = prepare::baby},
    {.name = "enemyvulprawn", .kind = Kind::ENEMYVULPRAWN, .hp = small(18, 60), .speed = 0.16f},
    {.name = "enemyswarmsmall", .kind = Kind::ENEMYSWARMSMALL, .hp = small(20, 50), .speed = 0.2f,
     .midBoss = "THE SWARM"},
    {.name = "enemygouki", .kind = Kind::ENEMYGUKI, .hp = small(30, 25), .speed = 0.3f},
    {.name = "bossgreatone", .kind = Kind::BOSSGREATONE, .hp = small(150, 100), .traits = Row::intro, .speed = 0.3f,
     .weaponResistance = 0.4f, .boss = "THE GREAT ONE", .also = prepare::greatOne},
};
// clang-format on

}  // namespace

// What a row leaves out matters as much as what it says. Zero for kind, speed, weaponResistance or
// removeRangeX means leave alone, so a row cannot use 0 to set one of them. The rewardRatio is
// different: it defaults to 1 and is always written, which is why enemyrock3 can state 0 and have
// it count. Rows without a kind, such as schlurglebody or bossrecyclercore, change hit points and
// the like but not the default state. The intro and scriptedDeath traits build their states from
// the kind, so they belong on rows that have one.
std::span<const CatalogueRow> catalogueRows() {
    // The array becomes a span with its length taken from the type, so a new row needs no count to
    // be updated, and the span stays valid because the array lives as long as the program. Row
    // order is part of the data. For a name that matches both bossrecyclertrash* and the later
    // bossrecyclertrash4, applying them in turn at a ratio of 1 sets 2 + 2 = 4 points and then 6 +
    // 12 = 18, while the speed from the first row stays, as the second gives none. Reversed, the
    // general row would win.
    return rows;
}

}  // namespace game
