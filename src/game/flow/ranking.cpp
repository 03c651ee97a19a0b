#include "game/flow/ranking.h"

#include "game/flow/score.h"

namespace game::GameUI {

void submitRating(int) {
    getRating();
}

void onLeaderBoardError() {}

}  // namespace game::GameUI
