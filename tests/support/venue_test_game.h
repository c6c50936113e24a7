// The built-in venues as data/ ships them, and the stored venues and current game a venue-scene
// test builds from; used by the hill tests and the jump's calibration test. Kept in their own
// unit: the game's conditions header and the jump's wind header cannot share one.
#pragma once

#include "foundation/games/game_mode.h"
#include "hill/records/hill_complex_data.h"

#include <filesystem>
#include <optional>

std::optional<HillComplexData> ReadVenueFile(const std::filesystem::path& file);
std::optional<HillComplexData> ReadBuiltInVenue(int cid);
// Stores the venue as a built-in one under its CID.
void StoreVenue(HillComplexData venue);
// A game of `mode` playing `hill` (light copy), with the given seed.
void StartTestGame(GameMode mode, const HillData& hill, int seed = 7);
// A game started as a screen handler starts it, with its competitors, for a stored hill.
void StartStoredGame(GameMode mode, const HillData& hill);
void EndTestGame();
