// The rows behind get_game_data.php: the game data keys ("SR_ID", "SERVER_IP", "DISCORD_LINK" ...,
// stored without their colon) and the home screen's tiles in the order of their position. The
// control API writes them; the script reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

class Connection;

struct GameDataEntry {
    std::string key;
    std::string value;
};

// One home-screen tile; the fields after `pos` are those of a GMODE: record, in its order. Every
// member has an initializer, as in the rows below, so that a test names only the fields it sets.
struct Tile {
    int pos = 0;
    int tid = 0;
    int iconId = 0;
    std::string title{};
    std::string info1{};
    std::string info2{};
    std::string hint{};
    int hintOffset = 0;
    int hide = 0;
    std::string hideInfo{};
    int cp = 0;
    int ap = 0;
    std::string iconName{};
};

// Sets `key`, replacing its earlier value.
void PutGameData(Connection& db, std::string_view key, std::string_view value);
// By key.
std::vector<GameDataEntry> GameDataEntries(Connection& db);
// Sets the tile at its position, replacing the one there.
void PutTile(Connection& db, const Tile& tile);
// By position.
std::vector<Tile> Tiles(Connection& db);

}  // namespace LocalServer
