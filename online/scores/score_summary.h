// Area online/scores: the player's standing on the server: the score summary and the records
// sent, the world records stored, the leaderboard pages and the top tens shown.
// The score summary: what the player's standing is made of (the own profile's name, the overall
// level, the sum of the records on the built-in hills, the jumps made on them and the coin
// balance), the query of "addScore.php" that sends it with the profile and play statistics, and
// the reading of its answer, the player's place on the RECORDS leaderboard. The query is signed
// over the name and the score's text; a player banned from the rankings sends the score 0.
#pragma once

#include "foundation/player/record_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ScoreSummary {
    std::string uid;
    std::string name;
    float level = 0;
    float score = 0;
    int jumpsAll = 0;
    int coinsQuantity = 0;
};

// The personal record of every built-in hill, in catalogue order; a hill never jumped well
// enough for a record has the distance 0.
std::vector<RecordData> BuiltInRecords();
// The summary of the player now, its jumps counted over `records`.
ScoreSummary CurrentScoreSummary(const std::vector<RecordData>& records);

// "| LA: " ... the settings the summary reports, here only the frame-rate limit.
std::string SettingsText(int fpsLimit);
// What follows the "?" of the script's address, reading the stored statistics now.
std::string ScoreQuery(const ScoreSummary& summary, bool rivalBanned);

struct ScorePlace {
    int place = 0;
    int players = 0;
};
// "place\tplayers"; nothing when either is missing or no decimal integer.
std::optional<ScorePlace> ReadScorePlace(std::string_view reply);
