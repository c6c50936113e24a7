/*
 * Gives the game data functions bodies that ignore replies, store nothing and answer no to both
 * ban checks. HandleAwardResources, StoreBannerMessages and others also have full definitions in
 * their own sources, so a program can link only one of the two sets.
 */
#include "online/gamedata/award_resources.h"
#include "online/gamedata/banner_messages_reply.h"
#include "online/gamedata/duel_players_count_reply.h"
#include "online/gamedata/game_data_symchronized.h"
#include "online/gamedata/prefs_changer.h"

void GameDataSymchronized::HandleResult(std::string_view) {}
void GameDataSymchronized::LoadExistingData() {}
void GameDataSymchronized::UpdateDiscordLink(const ReplyFields&) {}
void GameDataSymchronized::SetDiscordLink(std::string_view) {}
std::string GameDataSymchronized::GetDiscordLink() { return {}; }
bool GameDataSymchronized::IsRivalBanned() { return false; }
bool GameDataSymchronized::IsChatBanned() { return false; }
void HandleAwardResources(std::string_view) {}
void ApplyPrefsChanges(std::string_view) {}
void StoreBannerMessages(std::string_view) {}
void StoreDuelPlayersCount(std::string_view) {}
