// Area online/gamedata: what the server pushes to the game: the game data, the award resources of
// custom tournaments, the overrides of stored settings, the banner messages and the duel player
// counts, each read from its reply into the settings store.
// GameDataSymchronized: the game data reply and the home tiles it carries. The reply's records
// go into the settings store (the match server's address, the ban flags, the cup texts, the
// community link, the data revision, whether tournaments may be uploaded); the tiles are kept in
// memory and stored as JSON under "gmsds", from where the first scene load of a process restores
// them. The request itself is Synchronization's.
// A reply is taken whole or not at all: one that cannot be a reply (reply_checks.h) or that holds a
// record of a key read here that does not read (too few fields, a number that is not one) is logged
// and changes nothing. A reply without tiles leaves the tiles as they were, in memory too, and a
// tile's picture name that is not a bare name is dropped, so a reply can never name a file.
#pragma once

#include "foundation/games/gmsd.h"
#include "online/replies/reply_records.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameDataSymchronized {
public:
    // Absent until the first restore or reply, then replaced as a whole.
    static inline std::optional<std::vector<GMSD>> gmsds;

    // A game data reply: NUL records after the HTML line breaks are replaced. New tiles are stored
    // and, on the home scene, shown at once.
    static void HandleResult(std::string_view reply);
    // The stored tiles, when there are any, then the home scene's tiles rebuilt; a stored text that
    // is not a tile list is logged and changes nothing.
    static void LoadExistingData();

    // The community link from a record of exactly two fields.
    static void UpdateDiscordLink(const ReplyFields& record);
    static void SetDiscordLink(std::string_view link);
    static std::string GetDiscordLink();
    // The stored "BR" is 1: no scores, records, tournament results or matches go out.
    static bool IsRivalBanned();
    // The stored "BC" is 1: the global chat is closed to the player.
    static bool IsChatBanned();

    static void Reset() { gmsds.reset(); }
};
