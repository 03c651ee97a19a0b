#pragma once

#include <string>

/// What brings a player into a stage that is already running. Only the master client sends it.
namespace game::Common {

/// A player has entered the room and no status has gone out since. Every peer keeps track, since any may become the
/// master before it does.
inline bool isStatusOwed = false;

/// Sends the status that is owed, if this peer is the master and has a stage that is worth joining.
void sendOwedStatus();

/// The ships here, as "id_nickname_skin_rank_rating_country" between commas.
std::string playerText();
/// The ids of what is dead, between commas.
std::string deadText();

}  // namespace game::Common
