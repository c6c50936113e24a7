// skijump-tool compete: plays a whole competition headless through the real scenes, in a fresh
// data folder against the computers of the built-in list, and prints each hill's results and the
// final standings. The player's jumps are a touch script flown by the game's own physics, the
// one the tournament scene tests use: push off, take off at the edge, hold a flying angle, land
// and tap the ended jump back.
// With the seed given, every random source of the game starts alike, so a binary prints the same
// tables for the same seed.
#include "app/tool/tool_commands.h"

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/scripted/scripted_competition.h"
#include "competition/control/result_manager.h"
#include "competition/match/match_model.h"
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
#include "hill/venue/hill_complex_manager.h"
#include "jumper/physics/jumper_object_names.h"
#include "jumper/states/state_manager.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr const char* Usage = "compete --mode tournament|season|training --seed N";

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

std::string HillTable(const MatchModel& match, const HillData& hill, int index) {
    std::vector<CompetitorMember*> field = match.GetPlayers();
    std::stable_sort(field.begin(), field.end(), [index](const CompetitorMember* a, const CompetitorMember* b) {
        return a->GetPosition(index) < b->GetPosition(index);
    });
    std::string table =
        Format("hill %d: %s  K %d  HS %d\n", index + 1, hill.construction.hill_name.c_str(),
               static_cast<int>(hill.construction.k_point), static_cast<int>(hill.construction.hill_size));
    table += Format("%4s  %-24s %-6s %7s %7s %8s\n", "rank", "name", "nation", "jump 1", "jump 2", "points");
    for (const CompetitorMember* c : field) {
        const CompetitorResult r = c->GetResult(index);
        table += Format("%4d  %-24s %-6s %7s %7s %8.1f\n", c->GetPosition(index), c->name.c_str(), Nation(*c).c_str(),
                        Metres(r.Length1).c_str(), Metres(r.Length2).c_str(), static_cast<double>(r.OverallScore));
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

std::string Tables(bool withStandings) {
    const MatchModel& match = *GameModeManager::GameModel->match;
    const std::vector<HillData>& hills = GameModeManager::GameModel->GetHills();
    std::string out;
    for (int i = 0; i < static_cast<int>(hills.size()); ++i)
        out += HillTable(match, hills[static_cast<size_t>(i)], i) + "\n";
    if (withStandings) out += Standings(match);
    return out;
}

void StartCompetition(GameMode mode) {
    if (mode == GameMode::TOURNAMENT) {
        GameModeManager::StartGame(mode, DataModel::HillType::BUILT_IN, -1, 0);
        return;
    }
    std::vector<HillData> hills;
    if (mode == GameMode::SEASON) hills = GameModeManager::GetSeasonHills();
    if (hills.empty()) hills = GameModeManager::GetRandomChoice(mode == GameMode::SEASON ? SeasonHills : 1);
    GameModeManager::StartGame(mode, DataModel::HillType::BUILT_IN, -1, 0, &hills);
}

// The tables, or nothing when the competition did not come to its end.
std::optional<std::string> Play(GameMode mode, int seed) {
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
    ScriptedCompetition competition({.start =
                                         [&] {
                                             ProfileLoaded::Get().MSP.name = PlayerName;
                                             ProfileLoaded::SaveSkiJumperDefault();
                                             // The first start's draws depend on the machine's timing;
                                             // the competition's do not.
                                             CommonFunctions::SeedRandom(seed);
                                             StartCompetition(mode);
                                         },
                                     .attemptEnded =
                                         [&] {
                                             // Training never ends: its one jump is the table.
                                             if (mode != GameMode::TRAINING) return true;
                                             tables = Tables(false);
                                             return false;
                                         }});
    RunGame(options, [&] {
        const bool goOn = competition.Step();
        // Read while the game still holds the finished competition.
        if (competition.Finished()) tables = Tables(true);
        return goOn;
    });
    std::filesystem::remove_all(folder);
    return tables;
}

int Run(const std::vector<std::string>& args) {
    std::optional<GameMode> mode;
    std::optional<int64_t> seed;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option != "--mode" && option != "--seed")
            return Fail("unknown option " + option + "; usage: skijump-tool " + Usage);
        if (i + 1 >= args.size()) return Fail("missing value after " + option + "; usage: skijump-tool " + Usage);
        const std::string& value = args[++i];
        if (option == "--mode") {
            if (value == "tournament")
                mode = GameMode::TOURNAMENT;
            else if (value == "season")
                mode = GameMode::SEASON;
            else if (value == "training")
                mode = GameMode::TRAINING;
            else
                return Fail("bad mode '" + value + "' (tournament, season or training)");
        } else {
            seed = ParseInt(value);
            if (!seed || *seed < 0 || *seed > 2147483647) return Fail("bad seed '" + value + "' (0..2147483647)");
        }
    }
    if (!mode || !seed) return Fail(std::string("both --mode and --seed are needed; usage: skijump-tool ") + Usage);
    const std::optional<std::string> tables = Play(*mode, static_cast<int>(*seed));
    if (!tables) return Fail("the competition did not come to its end");
    std::fputs(tables->c_str(), stdout);
    return 0;
}

}  // namespace

ToolCommand CompeteCommand() { return {"compete", Usage, Run}; }
