/*
 * Keeps the key and value pairs and the home-screen tiles, each written one at a time and read
 * back as a full list. A write replaces the row with the same key or position, so repeating it
 * leaves one row.
 */
#include "server/tables/game_data_rows.h"

#include "server/db/database.h"

namespace LocalServer {

// Key and value are stored as given, so an empty value is still an entry; nothing here removes a
// key.
void PutGameData(Connection& db, std::string_view key, std::string_view value) {
    Statement(db, "INSERT OR REPLACE INTO game_data(key, value) VALUES(?, ?)").Bind(1, key).Bind(2, value).Step();
}

std::vector<GameDataEntry> GameDataEntries(Connection& db) {
    Statement select(db, "SELECT key, value FROM game_data ORDER BY key");
    std::vector<GameDataEntry> entries;
    while (select.Step()) entries.push_back({select.Text(0), select.Text(1)});
    return entries;
}

// All thirteen columns are written, so a tile cannot be changed in part: a caller that wants to
// keep some fields must pass them again.
void PutTile(Connection& db, const Tile& tile) {
    Statement(db,
              "INSERT OR REPLACE INTO tiles(pos, tid, icon_id, title, info1, info2, hint, hint_offset, hide, "
              "hide_info, cp, ap, icon_name) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, tile.pos)
        .Bind(2, tile.tid)
        .Bind(3, tile.iconId)
        .Bind(4, tile.title)
        .Bind(5, tile.info1)
        .Bind(6, tile.info2)
        .Bind(7, tile.hint)
        .Bind(8, tile.hintOffset)
        .Bind(9, tile.hide)
        .Bind(10, tile.hideInfo)
        .Bind(11, tile.cp)
        .Bind(12, tile.ap)
        .Bind(13, tile.iconName)
        .Step();
}

std::vector<Tile> Tiles(Connection& db) {
    Statement select(db,
                     "SELECT pos, tid, icon_id, title, info1, info2, hint, hint_offset, hide, hide_info, cp, ap, "
                     "icon_name FROM tiles ORDER BY pos");
    std::vector<Tile> tiles;
    while (select.Step()) {
        const auto number = [&](int column) { return static_cast<int>(select.Int(column)); };
        // Tile is filled by position, so a new member needs its place in the struct, in this
        // SELECT and here, as well as in PutTile. Two neighbours of the same type would swap
        // without a compile error.
        tiles.push_back({number(0), number(1), number(2), select.Text(3), select.Text(4), select.Text(5),
                         select.Text(6), number(7), number(8), select.Text(9), number(10), number(11),
                         select.Text(12)});
    }
    return tiles;
}

}  // namespace LocalServer
