// skijump-tool compete: plays a whole competition headless through the real scenes, in a fresh
// data folder against the computers of the built-in list, and prints each hill's results and the
// final standings. The player's jumps are a touch script flown by the game's own physics, the
// one the tournament scene tests use: push off, take off at the edge, hold a flying angle, land
// and tap the ended jump back.
// With the seed given, every random source of the game starts alike, so a binary prints the same
// tables for the same seed. One built-in hill and a fixed wind may be chosen, so that anyone can
// look at a field on a hill in the air they want, with each jump's judges' notes if asked.
#include "app/tool/tool_commands.h"

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/scripted_competition.h"
#include "competition/control/result_manager.h"
#include "competition/match/match_model.h"
#include "competition/scoring/notes.h"
#include "engine/core/game_object.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_manager.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/helpers/common_functions.h"
#include "foundation/player/countries_data_class.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/records/hill_pick.h"
#include "hill/store/game_meta_data.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"
#include "jumper/wind/wind_manager.h"

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr const char* Usage =
    "compete --mode tournament|season|training --seed N [--venue CID --hill HID] "
    "[--wind-angle DEG --wind-strength MS] [--notes]";

// What to play: the mode and seed, and optionally one built-in hill, a fixed wind and the notes.
struct Request {
    std::optional<GameMode> mode;
    std::optional<int64_t> seed;
    std::optional<int64_t> cid;
    std::optional<int64_t> hid;
    std::optional<float> windAngle;
    std::optional<float> windStrength;
    bool notes = false;
};

// A season's hills when no season list is stored; training is one hill.
constexpr int SeasonHills = 3;
// Beyond any competition's frames: a run that reaches it did not finish.
constexpr int MaxFrames = 60 * 3600;
constexpr const char* PlayerName = "PLAYER";

int Fail(const std::string& message) {
    std::fprintf(stderr, "compete: %s\n", message.c_str());
    return 2;
}

std::string Nation(const CompetitorMember& c) {
    const auto& all = CountriesDataClass::CountriesData();
    auto it = all.find(c.nation);
    return it == all.end() ? "---" : it->second.shortcut;
}

std::string Format(const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

std::string Metres(float length) { return length < 0 ? "-" : Format("%.1f", static_cast<double>(length)); }

// The five notes in the judges' order, the dropped lowest and highest in brackets.
std::string NotesText(const Notes& notes) {
    if (notes.notes.empty()) return "-";
    std::string text;
    for (const Note& n : notes.notes) {
        const std::string value = Format("%.1f", static_cast<double>(n.value));
        if (!text.empty()) text += ' ';
        text += n.type == NoteType::COUNT ? value : '(' + value + ')';
    }
    return text;
}

std::string HillTable(const MatchModel& match, const HillData& hill, int index, bool notes) {
    std::vector<CompetitorMember*> field = match.GetPlayers();
    std::stable_sort(field.begin(), field.end(), [index](const CompetitorMember* a, const CompetitorMember* b) {
        return a->GetPosition(index) < b->GetPosition(index);
    });
    std::string table =
        Format("hill %d: %s  K %d  HS %d\n", index + 1, hill.construction.hill_name.c_str(),
               static_cast<int>(hill.construction.k_point), static_cast<int>(hill.construction.hill_size));
    table += Format("%4s  %-24s %-6s %7s %7s %8s", "rank", "name", "nation", "jump 1", "jump 2", "points");
    table += notes ? Format("  %-30s  %s\n", "notes 1", "notes 2") : "\n";
    for (const CompetitorMember* c : field) {
        const CompetitorResult r = c->GetResult(index);
        table += Format("%4d  %-24s %-6s %7s %7s %8.1f", c->GetPosition(index), c->name.c_str(), Nation(*c).c_str(),
                        Metres(r.Length1).c_str(), Metres(r.Length2).c_str(), static_cast<double>(r.OverallScore));
        table += notes ? Format("  %-30s  %s\n", NotesText(r.Notes1).c_str(), NotesText(r.Notes2).c_str()) : "\n";
    }
    return table;
}

std::string Standings(const MatchModel& match) {
    std::vector<CompetitorMember*> field = match.GetPlayers();
    std::stable_sort(field.begin(), field.end(), [](const CompetitorMember* a, const CompetitorMember* b) {
        return a->GetCupPosition() < b->GetCupPosition();
    });
    std::string table = "final standings\n";
    table += Format("%4s  %-24s %-6s %8s %8s\n", "rank", "name", "nation", "league", "points");
    for (const CompetitorMember* c : field)
        table += Format("%4d  %-24s %-6s %8d %8.1f\n", c->GetCupPosition(), c->name.c_str(), Nation(*c).c_str(),
                        c->GetOverallPoints(), static_cast<double>(c->GetOverallScore()));
    return table;
}

std::string Tables(bool withStandings, bool notes) {
    const MatchModel& match = *GameModeManager::GameModel->match;
    const std::vector<HillData>& hills = GameModeManager::GameModel->GetHills();
    std::string out;
    for (int i = 0; i < static_cast<int>(hills.size()); ++i)
        out += HillTable(match, hills[static_cast<size_t>(i)], i, notes) + "\n";
    if (withStandings) out += Standings(match);
    return out;
}

// The mode's own hills, or the one chosen.
void StartCompetition(const Request& r) {
    const GameMode mode = *r.mode;
    std::vector<HillData> hills;
    if (r.cid) {
        hills = GameModeManager::GetHillsByID(
            {HillPick(DataModel::HillType::BUILT_IN, static_cast<int>(*r.cid), static_cast<int>(*r.hid))});
    } else if (mode == GameMode::SEASON) {
        hills = GameModeManager::GetSeasonHills();
    }
    if (mode == GameMode::TOURNAMENT && hills.empty()) {
        GameModeManager::StartGame(mode, DataModel::HillType::BUILT_IN, -1, 0);
    } else {
        if (hills.empty()) hills = GameModeManager::GetRandomChoice(mode == GameMode::SEASON ? SeasonHills : 1);
        GameModeManager::StartGame(mode, DataModel::HillType::BUILT_IN, -1, 0, &hills);
    }
}

// The chosen wind in place of the one the game draws when it loads the play scene, and on the
// played hill a wind that holds still: a fixed wind of the game would drift by a little, and calm
// air would blow at 0.1 m/s after one frame.
void HoldWind(const Request& r) {
    GameData* conditions = GameModeManager::GamePrefs.get();
    if (!r.windAngle || !conditions) return;
    conditions->initialWindAngle = *r.windAngle;
    conditions->initialWindStrength = *r.windStrength;
    conditions->windLock = true;
    if (SceneManager::GetActiveScene().BuildIndex() != ScenesNumeration::PlayScene ||
        !HillComplexManager::PlayedHill() || !HillOpened::wm)
        return;
    WindGenerator& main = HillOpened::wm->GetWindGenerator(WindIndex::MAIN);
    if (main.GetLock() != LockWindState::STATIC)
        main.SetWindProperties(*r.windAngle, *r.windStrength, LockWindState::STATIC);
}

// The tables, or nothing when the competition did not come to its end.
std::optional<std::string> Play(const Request& r) {
    const GameMode mode = *r.mode;
    const int seed = static_cast<int>(*r.seed);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / Format("skijump-compete-%d-%d", seed, static_cast<int>(::getpid()));
    std::filesystem::remove_all(folder);
    CommandLine options;
    options.dataDir = folder.string();
    options.headless = true;
    options.playerName = PlayerName;
    options.frames = MaxFrames;
    CommonFunctions::SeedRandom(seed);
    std::optional<std::string> tables;
    bool started = false;
    ScriptedCompetition competition({.start =
                                         [&] {
                                             ProfileLoaded::Get().MSP.name = PlayerName;
                                             ProfileLoaded::SaveSkiJumperDefault();
                                             // The first start's draws depend on the machine's timing;
                                             // the competition's do not.
                                             CommonFunctions::SeedRandom(seed);
                                             StartCompetition(r);
                                             started = true;
                                         },
                                     .attemptEnded =
                                         [&] {
                                             // Training never ends: its one jump is the table.
                                             if (mode != GameMode::TRAINING) return true;
                                             tables = Tables(false, r.notes);
                                             return false;
                                         }});
    RunGame(options, [&] {
        if (started) HoldWind(r);
        const bool goOn = competition.Step();
        // Read while the game still holds the finished competition.
        if (competition.Finished()) tables = Tables(true, r.notes);
        return goOn;
    });
    std::filesystem::remove_all(folder);
    return tables;
}

std::optional<float> ParseFinite(const std::string& value) {
    std::optional<float> f = ParseFloat(value);
    if (!f || !std::isfinite(*f)) return std::nullopt;
    return f;
}

bool IsBuiltInHill(int64_t cid, int64_t hid) {
    for (const Hill_IDS& entry : GameMetaData::hill_cids()) {
        if (entry.CID == cid) return std::find(entry.HIDs.begin(), entry.HIDs.end(), hid) != entry.HIDs.end();
    }
    return false;
}

// Nothing when the arguments are good; the error message otherwise.
std::optional<std::string> Parse(const std::vector<std::string>& args, Request& r) {
    const std::string usage = std::string("; usage: skijump-tool ") + Usage;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--notes") {
            r.notes = true;
            continue;
        }
        static const std::vector<std::string> valued = {"--mode", "--seed",       "--venue",
                                                        "--hill", "--wind-angle", "--wind-strength"};
        if (std::find(valued.begin(), valued.end(), option) == valued.end()) return "unknown option " + option + usage;
        if (i + 1 >= args.size()) return "missing value after " + option + usage;
        const std::string& value = args[++i];
        if (option == "--mode") {
            if (value == "tournament")
                r.mode = GameMode::TOURNAMENT;
            else if (value == "season")
                r.mode = GameMode::SEASON;
            else if (value == "training")
                r.mode = GameMode::TRAINING;
            else
                return "bad mode '" + value + "' (tournament, season or training)";
        } else if (option == "--seed") {
            r.seed = ParseInt(value);
            if (!r.seed || *r.seed < 0 || *r.seed > 2147483647) return "bad seed '" + value + "' (0..2147483647)";
        } else if (option == "--venue") {
            r.cid = ParseInt(value);
            if (!r.cid || *r.cid < 0) return "bad venue id '" + value + "'";
        } else if (option == "--hill") {
            r.hid = ParseInt(value);
            if (!r.hid || *r.hid < 0) return "bad hill id '" + value + "'";
        } else if (option == "--wind-angle") {
            r.windAngle = ParseFinite(value);
            if (!r.windAngle || *r.windAngle < 0 || *r.windAngle > 360)
                return "bad wind angle '" + value + "' (degrees, 0..360)";
        } else {  // --wind-strength
            r.windStrength = ParseFinite(value);
            if (!r.windStrength || *r.windStrength < 0 || *r.windStrength > 2.5f)
                return "bad wind strength '" + value + "' (m/s, 0..2.5)";
        }
    }
    if (!r.mode || !r.seed) return "both --mode and --seed are needed" + usage;
    if (r.cid.has_value() != r.hid.has_value()) return "--venue and --hill go together" + usage;
    if (r.cid && !IsBuiltInHill(*r.cid, *r.hid))
        return "no built-in hill " + FormatInt(*r.hid) + " at venue " + FormatInt(*r.cid);
    if (r.windAngle.has_value() != r.windStrength.has_value()) return "--wind-angle and --wind-strength go together";
    return std::nullopt;
}

int Run(const std::vector<std::string>& args) {
    Request request;
    if (const std::optional<std::string> error = Parse(args, request)) return Fail(*error);
    const std::optional<std::string> tables = Play(request);
    if (!tables) return Fail("the competition did not come to its end");
    std::fputs(tables->c_str(), stdout);
    return 0;
}

}  // namespace

ToolCommand CompeteCommand() { return {"compete", Usage, Run}; }
