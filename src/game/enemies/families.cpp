/*
 * Gathers the families into one list for the rest of the game. A new family needs both a
 * declaration here and an entry in the array.
 */
#include <array>

#include "game/enemies/family.h"

namespace game {

// Each is defined in the file of its name.
Family atomicBoyFamily();
Family beamGunFamily();
Family behemothFamily();
Family blackBirdFamily();
Family brainFamily();
Family bubbleFamily();
Family crosserFamily();
Family crushinatorFamily();
Family cycloniusFamily();
Family factoryFamily();
Family fighterFamily();
Family flyerFamily();
Family fortressFamily();
Family greatOneFamily();
Family groundTroopFamily();
Family gukiFamily();
Family halcyonFamily();
Family invidiousFamily();
Family maliceFamily();
Family minerFamily();
Family protohydraFamily();
Family recyclerFamily();
Family rockFamily();
Family schlurgleFamily();
Family serpentFamily();
Family sewerFamily();
Family skyBreakerFamily();
Family submarineFamily();
Family swarmFamily();
Family templeFamily();
Family terrivoreFamily();
Family tumblerFamily();
Family turretFamily();
Family verminFamily();

std::span<const Family> families() {
    // Built on the first call and kept until the program ends, so the returned span stays valid.
    // The array takes its size from the entries, so there is no count to keep in step. Their order
    // is the order in which rows apply: moving an entry can change which row has the last word on
    // an enemy that several rows match.
    static const std::array all = {
        atomicBoyFamily(),  beamGunFamily(),    behemothFamily(),    blackBirdFamily(), brainFamily(),
        bubbleFamily(),     crosserFamily(),    crushinatorFamily(), cycloniusFamily(), factoryFamily(),
        fighterFamily(),    flyerFamily(),      fortressFamily(),    greatOneFamily(),  groundTroopFamily(),
        gukiFamily(),       halcyonFamily(),    invidiousFamily(),   maliceFamily(),    minerFamily(),
        protohydraFamily(), recyclerFamily(),   rockFamily(),        schlurgleFamily(), serpentFamily(),
        sewerFamily(),      skyBreakerFamily(), submarineFamily(),   swarmFamily(),     templeFamily(),
        terrivoreFamily(),  tumblerFamily(),    turretFamily(),      verminFamily(),
    };
    return all;
}

}  // namespace game
