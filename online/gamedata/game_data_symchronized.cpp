#include "online/gamedata/game_data_symchronized.h"

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "foundation/helpers/helper_functions.h"
#include "foundation/helpers/items_wrapper.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "online/replies/reply_checks.h"
#include "ui/home/home_tiles.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace {

constexpr std::string_view What = "GAME DATA";
// A thousand tiles come to some 150 kB; a reply many times that is not game data.
constexpr size_t LargestReply = 2 * 1024 * 1024;
constexpr std::string_view TilesKey = "gmsds";
constexpr std::string_view DiscordLinkKey = "DISCORD_LINK";
constexpr std::string_view DiscordLinkRecord = "DISCORD_LINK:";
constexpr std::string_view TileRecord = "GMODE:";
constexpr std::array<std::string_view, 4> TextRecords = {
    "KVR_CUP_TIMERANGE:", "KVR_CUP_PRIZES:", "SERVER_IP:", "SERVER_PORT:"};
constexpr std::array<std::string_view, 4> IntRecords = {"BR:", "BC:", "SR_ID:", "CT_A:"};
// The key and the twelve fields of a tile.
constexpr size_t TileFields = 13;

// One value to store, under its record's key without the colon.
struct StoreWrite {
    std::string_view key;
    std::variant<int, std::string_view> value;
};

// What a reply that reads throughout changes, kept until the last record has been read.
struct GameDataUpdate {
    std::vector<StoreWrite> writes;
    std::vector<GMSD> tiles;
};

bool Among(std::string_view key, std::span<const std::string_view> keys) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::string_view WithoutColon(std::string_view key) { return key.substr(0, key.size() - 1); }

// A picture name the home screen may look up among its own pictures: letters, digits, "_" and "-".
bool IsBareName(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::optional<GMSD> ReadTile(const ReplyFields& f) {
    const auto tid = ReadInt(f[1]), iconId = ReadInt(f[2]), hintOffset = ReadInt(f[7]), hide = ReadInt(f[8]),
               cp = ReadInt(f[10]), ap = ReadInt(f[11]);
    if (!tid || !iconId || !hintOffset || !hide || !cp || !ap) return std::nullopt;
    GMSD tile{*tid,
              *iconId,
              std::string(f[3]),
              std::string(f[4]),
              std::string(f[5]),
              std::string(f[6]),
              *hintOffset,
              *hide,
              std::string(f[9]),
              *cp,
              *ap,
              std::string(f[12])};
    if (!IsBareName(tile.iconName)) {
        Log::Warning("TILE PICTURE NAME REFUSED: " + tile.iconName);
        tile.iconName.clear();
    }
    return tile;
}

// Why the record cannot be read, or nothing once what it says has been added to `update`.
std::optional<std::string> ReadRecord(const ReplyFields& record, GameDataUpdate& update) {
    const std::string_view key = record[0];
    if (key == DiscordLinkRecord) {
        // Only this record is passed over: a link of other than one field is no link, not a sign
        // of a cut reply.
        if (record.size() == 2) update.writes.push_back({DiscordLinkKey, record[1]});
    } else if (Among(key, TextRecords)) {
        if (record.size() < 2) return std::string(key) + " without a value";
        update.writes.push_back({WithoutColon(key), record[1]});
    } else if (Among(key, IntRecords)) {
        const std::optional<int> value = record.size() < 2 ? std::nullopt : ReadInt(record[1]);
        if (!value) return std::string(key) + " without a number";
        update.writes.push_back({WithoutColon(key), *value});
    } else if (key == TileRecord) {
        std::optional<GMSD> tile = record.size() < TileFields ? std::nullopt : ReadTile(record);
        if (!tile) return "a tile of " + std::to_string(record.size()) + " fields or with a field not a number";
        update.tiles.push_back(std::move(*tile));
    }
    return std::nullopt;
}

// What the reply says, or nothing (logged) when one of its records does not read. A record of a
// key no one reads is passed over.
std::optional<GameDataUpdate> ReadGameData(std::string_view text) {
    GameDataUpdate update;
    const auto fault = [&update](const ReplyFields& record) { return ReadRecord(record, update); };
    if (!EveryRecordReads(ReadRecords(text, '\0'), What, fault)) return std::nullopt;
    return update;
}

void RebuildHomeTilesOnHome() {
    if (GlobalVariables::CompareScene(ScenesNumeration::HomeScene)) HomeTiles::Rebuild(GameDataSymchronized::gmsds);
}

}  // namespace

void GameDataSymchronized::HandleResult(std::string_view reply) {
    if (!ReplyReadable(reply, LargestReply, What)) return;
    const std::string text = HelperFunctions::ReplaceBRwithNewline(reply);
    std::optional<GameDataUpdate> update = ReadGameData(text);
    if (!update) return;
    Store& store = Store::Current();
    for (const StoreWrite& write : update->writes) {
        if (const int* number = std::get_if<int>(&write.value))
            store.SetInt(write.key, *number);
        else if (write.key == DiscordLinkKey)
            SetDiscordLink(std::get<std::string_view>(write.value));
        else
            store.SetString(write.key, std::get<std::string_view>(write.value));
    }
    // A reply without tiles says nothing of them: the tiles shown stay as they were. The same
    // tiles again, the usual refresh, are stored already.
    if (update->tiles.empty() || (update->tiles == gmsds && store.HasKey(TilesKey))) return;
    gmsds = std::move(update->tiles);
    store.SetString(TilesKey, ItemsWrapper<GMSD>{*gmsds}.ToJson());
    RebuildHomeTilesOnHome();
}

void GameDataSymchronized::LoadExistingData() {
    const std::string stored = Store::Current().GetString(TilesKey);
    if (stored.size() > 1) {
        std::optional<ItemsWrapper<GMSD>> restored = ItemsWrapper<GMSD>::FromJson(stored);
        if (!restored)
            Log::Error("ERROR: the stored tiles are not a list of tiles");
        else if (!restored->items.empty())
            gmsds = std::move(restored->items);
    }
    RebuildHomeTilesOnHome();
}

void GameDataSymchronized::UpdateDiscordLink(const ReplyFields& record) {
    if (record.size() == 2) SetDiscordLink(record[1]);
}

void GameDataSymchronized::SetDiscordLink(std::string_view link) { Store::Current().SetString(DiscordLinkKey, link); }
std::string GameDataSymchronized::GetDiscordLink() { return Store::Current().GetString(DiscordLinkKey); }
bool GameDataSymchronized::IsRivalBanned() { return Store::Current().GetInt("BR") == 1; }
bool GameDataSymchronized::IsChatBanned() { return Store::Current().GetInt("BC") == 1; }
