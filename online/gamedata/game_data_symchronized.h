// Area online/gamedata: what the server pushes to the game: the game data, the award resources of
// custom tournaments, the overrides of stored settings, the banner messages and the duel player
// counts, each read from its reply into the settings store.
// GameDataSymchronized: the game data reply and the home tiles it carries. The reply's records
// go into the settings store (the match server's address, the ban flags, the cup texts, the
// community link, the data revision, whether tournaments may be uploaded); the tiles are kept in
// memory and stored as JSON under "gmsds", from where the first scene load of a process restores
// them. The request itself is Synchronization's.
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

    // A game data reply: NUL records after the HTML line breaks are replaced.
    static void HandleResult(std::string_view reply);
    static void LoadExistingData();

    static void UpdateDiscordLink(const ReplyFields& record);
    static void SetDiscordLink(std::string_view link);
    static std::string GetDiscordLink();
    static bool IsRivalBanned();
    static bool IsChatBanned();

    static void Reset() { gmsds.reset(); }
};
