/*
 * Builds two replies straight from database rows, each joining the rows of two tables into one
 * list. The request's parameters are not read and nothing is refused; a table without rows just
 * adds no records. The leading fields of a record tell its kind, so a reader can sort the mixed
 * list out again.
 */
#include "server/scripts/game_data_scripts.h"

#include "server/http/reply.h"
#include "server/tables/award_rows.h"
#include "server/tables/game_data_rows.h"

namespace LocalServer {

namespace {

using std::to_string;

// Only the first field is labelled; the others are known by their place, so adding or moving one
// shifts the meaning of those behind it.
Reply::Record TileRecord(const Tile& tile) {
    return {"GMODE:",
            to_string(tile.tid),
            to_string(tile.iconId),
            tile.title,
            tile.info1,
            tile.info2,
            tile.hint,
            to_string(tile.hintOffset),
            to_string(tile.hide),
            tile.hideInfo,
            to_string(tile.cp),
            to_string(tile.ap),
            tile.iconName};
}

}  // namespace

ScriptAnswer GetGameData(const ScriptContext& context) {
    std::vector<Reply::Record> records;
    // The colon is added here, so a key is stored without it: the key "ABC" goes out as "ABC:".
    for (const GameDataEntry& entry : GameDataEntries(context.db)) records.push_back({entry.key + ":", entry.value});
    for (const Tile& tile : Tiles(context.db)) records.push_back(TileRecord(tile));
    return {.body = Reply::Records(Reply::Nul, records)};
}

ScriptAnswer GetGameDataAwards(const ScriptContext& context) {
    std::vector<Reply::Record> records;
    for (const CtCodeOwner& owner : CtCodeOwners(context.db))
        records.push_back({"R:", "CTC", owner.code, owner.ownerUid});
    // The picture travels as Base64 text, whose alphabet has no NUL or TAB that could break the
    // record apart.
    for (const Award& award : Awards(context.db))
        records.push_back({"R:", "CTD", award.code, to_string(award.place), to_string(award.awardId), award.pngBase64});
    return {.body = Reply::Records(Reply::Nul, records)};
}

}  // namespace LocalServer
