/*
 * Gathers the player's standing and turns it into the query that reports it, then reads the place
 * the server answers with. BuiltInRecords feeds CurrentScoreSummary, whose result goes to
 * ScoreQuery; ReadScorePlace handles the reply. Nothing is cached here: the values come from the
 * profile, the settings and the store at the moment of each call.
 */
#include "online/scores/score_summary.h"

#include "engine/store/store.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/settings/global_variables.h"
#include "foundation/settings/settings.h"
#include "hill/store/game_meta_data.h"
#include "online/replies/reply_records.h"
#include "online/requests/request_hash.h"
#include "online/requests/request_parameters.h"

std::vector<RecordData> BuiltInRecords() {
    std::vector<RecordData> records;
    for (const Hill_IDS& venue : GameMetaData::hill_cids())
        for (int hid : venue.HIDs)
            records.push_back(GlobalVariables::GetHillRecordData(DataModel::HillType::BUILT_IN, venue.CID, hid));
    return records;
}

// Only the jump count comes from `records`; the score is asked of GlobalVariables. An empty list
// therefore gives 0 jumps but leaves the score as it is.
ScoreSummary CurrentScoreSummary(const std::vector<RecordData>& records) {
    int jumps = 0;
    for (const RecordData& record : records) jumps += record.jumps;
    return {.uid = GlobalVariables::GetUIDR(),
            .name = ProfileLoaded::SJP_default.MSP.name,
            .level = static_cast<float>(PlayerProperties::GetPlayerLevel(Level::OVERALL)),
            .score = GlobalVariables::GetPlayerScore(),
            .jumpsAll = jumps,
            .coinsQuantity = PlayerProperties::GetCoinsQuantity()};
}

// The labels stay even where no value follows them. A limit of 60 gives "| LA:  | FPSL: 60 |  |
// SILH:  | ".
std::string SettingsText(int fpsLimit) {
    return std::string("| LA: ") + " | " + "FPSL: " + IntToText(fpsLimit) + " | " + " | " + "SILH: " + " | ";
}

std::string ScoreQuery(const ScoreSummary& summary, bool rivalBanned) {
    const Store& store = Store::Current();
    const MiscSettingsProperties& profile = ProfileLoaded::SJP_default.MSP;
    // Formatted once, so that the "score" parameter and the hash carry the same text. For a banned
    // player both are made from 0, whatever the summary holds.
    const std::string score = FloatToText(rivalBanned ? 0.0f : summary.score);
    const int fpsLimit = Settings::GetFps(GlobalVariables::GetSettings(SettingsType::FPS_LOCK));
    // The name and score hashed here must be the strings sent as parameters; changing one without
    // the other breaks the match between query and hash.
    return RequestParameters()
        .Text("name", summary.name)
        .Text("score", score)
        .Text("lastrecorddate", store.GetString("LastRecordDate"))
        .Int("quality", store.GetInt("QUALITY"))
        .Float("avgFPS", store.GetFloat("AVG_FRAMERATE"))
        .Int("jumpsall", summary.jumpsAll)
        .Int("coins", summary.coinsQuantity)
        .Text("uid", summary.uid)
        .Text("did", GlobalVariables::GetDeviceUID())
        .Text("hash", RequestHash({summary.name, score}))
        .Text("ver", GlobalVariables::GetGameVersion())
        .Int("bi", GlobalVariables::GetBuildIndex())
        .Text("sys", GlobalVariables::GetOSType())
        .Int("jumps100", store.GetInt("itemID_jumps100"))
        .Int("jumps250", store.GetInt("itemID_jumps250"))
        .Int("adtra", store.GetInt("adtra"))
        .Int("adcup", store.GetInt("adcup"))
        .Float("level", summary.level)
        .Int("coinsAccumulated", PlayerProperties::GetCoinsAccumuated())
        .Int("nation", static_cast<int>(profile.nation))
        .Text("profileDescription", profile.description)
        .Int("play_session_count", store.GetInt("PLAY_SESSION_COUNT"))
        .Int("in_game_time", store.GetInt("IN-GAME_TIME_SPENT"))
        .Int("easy_mode", profile.easy_mode)
        .Text("settings_serialized", SettingsText(fpsLimit))
        .Query();
}

std::optional<ScorePlace> ReadScorePlace(std::string_view reply) {
    const ReplyFields fields = SplitFields(reply);
    // Fields after the second are ignored. "12\t340" reads as place 12 of 340 players, while "12"
    // alone gives nothing.
    if (fields.size() < 2) return std::nullopt;
    const std::optional<int> place = TextToInt(fields[0]);
    const std::optional<int> players = TextToInt(fields[1]);
    if (!place || !players) return std::nullopt;
    return ScorePlace{*place, *players};
}
