// Area ui/home: the home menu.
// HomeActions: what the game-mode cards of the home menu start. Training, tournament and season
// start for real; a mode whose screens are not built yet, and every online mode while offline,
// answers with the not-available dialog.
#pragma once

#include <functional>

namespace HomeActions {

// The card at page `index` of the play pager, in the order of HomeMenu::PlayCards.
std::function<void()> PlayCard(int index);
std::function<void()> OnlineCard(int index);
bool OnlineUnavailable();

}  // namespace HomeActions
