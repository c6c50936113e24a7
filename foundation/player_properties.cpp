/*
 * Keeps the computer difficulty in the settings store, reading 0 when unset.
 */
#include "foundation/player_properties.h"

#include "engine/store/store.h"

void PlayerProperties::SetDifficulty(int value) { Store::Current().SetInt("CPUDifficultyLevel", value); }
int PlayerProperties::GetDifficulty() { return Store::Current().GetInt("CPUDifficultyLevel", 0); }
