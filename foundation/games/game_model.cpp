/*
 * Builds a game from a mode and a hill list and answers questions about it. Create gives the match
 * the hill IDs and the game the full hill data from the same list, so the match's hill index also
 * selects the entry in Hills. Initialize then lets the competition hooks fill in the rest. The
 * mode predicates are separate lists, so a new mode has to be weighed in each.
 */
#include "foundation/games/game_model.h"

#include "engine/core/log.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/player/list_loaded.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"

const char* GameModeName(GameMode mode) {
    switch (mode) {
    case GameMode::NONE: return "NONE";
    case GameMode::TRAINING: return "TRAINING";
    case GameMode::TOURNAMENT: return "TOURNAMENT";
    case GameMode::SEASON: return "SEASON";
    case GameMode::CHALLENGE: return "CHALLENGE";
    case GameMode::CREATOR_MODE: return "CREATOR_MODE";
    case GameMode::CREATOR_TESTING: return "CREATOR_TESTING";
    case GameMode::ONLINE: return "ONLINE";
    case GameMode::DUEL: return "DUEL";
    case GameMode::WORLD_CUP_ONLINE: return "WORLD_CUP_ONLINE";
    case GameMode::TC: return "TC";
    }
    // Reached only by a value outside the enum, such as 9. The result is never null, so callers
    // can append it to a string.
    return "";
}

// A null list counts as empty in both helpers. For NONE the list is ignored and match stays null,
// which the hill getters test for. Without _model_type the view stays FULL_3D.
std::unique_ptr<GameModel> GameModel::Create(GameMode _type, const std::vector<HillData>* _hillsToPlay,
                                             std::optional<HillModel> _model_type) {
    auto game = std::make_unique<GameModel>();
    game->gameType = _type;
    if (_type != GameMode::NONE) {
        game->match = std::make_unique<MatchModel>(0);
        game->match->SetHillsIDs(ConvertHillDataToIDList(_hillsToPlay));
        game->SetHillsToPlay(_hillsToPlay);
    }
    if (_model_type) game->model_type = *_model_type;
    return game;
}

void GameModel::Initialize() {
    CompetitionHooks& hooks = CompetitionHooks::Current();
    hooks.startNewGame(*this);
    // A network game started without hills gets no opponents here.
    if (!Hills.empty()) hooks.generateOpponents(*this);
}

std::vector<HillPick> GameModel::ConvertHillDataToIDList(const std::vector<HillData>* list) {
    std::vector<HillPick> picks;
    if (list)
        for (const HillData& hill : *list) picks.emplace_back(hill.hill_type, hill.CID, hill.HID);
    return picks;
}

void GameModel::SetHillsToPlay(const std::vector<HillData>* _hillsToPlay) {
    Hills = _hillsToPlay ? *_hillsToPlay : std::vector<HillData>();
}

void GameModel::SetHillModelType(HillModel _hm) {
    Log::Info(std::string("SET HIL MODEL TYPE: ") + (_hm == HillModel::FULL_3D ? "FULL_3D" : "CREATOR_2D"));
    model_type = _hm;
}

// The pointer leads into Hills and dies with the game or the next SetHillsToPlay. A negative index
// becomes a huge size_t, so the single bound test rejects it too.
const HillData* GameModel::GetCurrentHill() const {
    if (!match) return nullptr;
    size_t index = static_cast<size_t>(match->Iterator.GetCurrentHillIterator());
    return index < Hills.size() ? &Hills[index] : nullptr;
}

const HillData* GameModel::GetNextHill() const {
    if (!match) return nullptr;
    // With 5 hills, index 3 gives Hills[4], and index 4 gives 5 and so null.
    size_t index = static_cast<size_t>(match->Iterator.GetCurrentHillIterator()) + 1;
    return index < Hills.size() ? &Hills[index] : nullptr;
}

bool GameModel::UsingDefaultCompetitorsList() const { return ListLoaded::listID() == ListLoaded::defaultListID; }

void GameModel::PrintHills() const {
    std::string line = "HILLS IN PLAY : " + std::to_string(Hills.size()) + " : ";
    for (const HillData& hill : Hills) line += hill.construction.hill_name + " ";
    Log::Info(line);
}

bool GameModel::IsSingleGameMode() const {
    switch (gameType) {
    case GameMode::TRAINING:
    case GameMode::CHALLENGE:
    case GameMode::CREATOR_MODE:
    case GameMode::CREATOR_TESTING:
    case GameMode::ONLINE:
    case GameMode::TC: return true;
    default: return false;
    }
}

bool GameModel::IsGameModeOfficial() const {
    // ONLINE is not official: IsOnlineMode covers only DUEL and WORLD_CUP_ONLINE.
    return gameType == GameMode::TOURNAMENT || gameType == GameMode::SEASON || IsOnlineMode();
}

// The answer also depends on the scene: in CreatorScene it is true for every mode, even NONE.
bool GameModel::IsGameModeWithSimulation() const {
    return gameType == GameMode::TOURNAMENT || gameType == GameMode::SEASON || gameType == GameMode::DUEL ||
           GlobalVariables::CompareScene(ScenesNumeration::CreatorScene);
}

// CHALLENGE is a single game mode but is not limited to series 1, and TC is limited only while its
// match is a trial.
bool GameModel::OnlyFirstSeries() const {
    switch (gameType) {
    case GameMode::TRAINING:
    case GameMode::CREATOR_MODE:
    case GameMode::CREATOR_TESTING:
    case GameMode::ONLINE: return true;
    case GameMode::TC: return match && match->isTrial;
    default: return false;
    }
}

// Asking in training leaves the flag as it is, so repeated calls agree. A new game starts with it
// false until SetCanBeatRecord.
bool GameModel::CanBeatRecord() {
    if (gameType == GameMode::TRAINING) return canBeatRecord;
    canBeatRecord = false;
    return false;
}
