/*
 * Each call reads GameModeManager anew; Get hands out a borrowed pointer that the caller must not
 * delete.
 */
#include "hill/venue/current_game.h"

#include "foundation/games/game_mode_manager.h"

::GameModel* CurrentGame::Get() { return GameModeManager::GameModel.get(); }

int CurrentGame::Seed() { return GameModeManager::GamePrefs ? GameModeManager::GamePrefs->seed : 0; }

void CurrentGame::Print(const std::string& add) { GameModeManager::Print(add); }
