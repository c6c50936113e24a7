// Area profile/statistics: the player panel of the home screen, the statistics screen and the background statistics of play.
// PlayerPanel: the builder of the home screen's player panel "PlayerPanel": the name and the coins
// with their latest change above a row of tiles for the level, the overall score, the rating, the
// rank and the leaderboard place. Two rows in portrait, one in landscape.
#pragma once

class GameObject;

namespace PlayerPanel {

float Height(bool landscape);
// Fills `parent`, which is `Height` tall.
GameObject* Build(GameObject* parent, bool landscape);

}  // namespace PlayerPanel
