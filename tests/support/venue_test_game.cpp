/*
 * Loads venues from XML and puts a game into the global GameModeManager for venue code to build
 * from. A test either sets the game up directly from a hill in hand, or stores the venue first and
 * then starts the game by the hill's type, CID and HID.
 */
#include "tests/support/venue_test_game.h"

#include "foundation/games/game_mode_manager.h"
#include "hill/file/hill_serialization.h"
#include "hill/store/hill_loader_xml.h"

#include <fstream>
#include <sstream>

std::optional<HillComplexData> ReadVenueFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return HillSerialization::Deserialize(text.str(), false).venue;
}

std::optional<HillComplexData> ReadBuiltInVenue(int cid) {
    return ReadVenueFile(std::filesystem::path(SKIJUMP_SOURCE_DATA_DIR) / "Complexes" /
                         ("hcd_" + std::to_string(cid) + ".xml"));
}

void StoreVenue(HillComplexData venue) {
    const int cid = venue.CID;
    HillLoaderXml::SaveComplex(venue, cid, DataModel::HillType::BUILT_IN);
}

void StartTestGame(GameMode mode, const HillData& hill, int seed) {
    const std::vector<HillData> hills = {hill};
    GameModeManager::GameModel = GameModel::Create(mode, &hills, std::nullopt);
    GameModeManager::GamePrefs = std::make_unique<GameData>(0.0f, 0.0f, false, seed);
}

void StartStoredGame(GameMode mode, const HillData& hill) {
    GameModeManager::StartGame(mode, hill.hill_type, hill.CID, hill.HID);
}

void EndTestGame() {
    // Both globals outlive a single test, so a game left here would be seen by the next.
    GameModeManager::GameModel.reset();
    GameModeManager::GamePrefs.reset();
}
