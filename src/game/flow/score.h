#pragma once

namespace game::GameUI {

/// Scores the running map from the stage's statistics, and brings myRating up to date.
void updateScore();
/// The rating from the scores of maps 1 to 15, which it holds within 0 and 240. Also stored in myRating.
int getRating();

}  // namespace game::GameUI
