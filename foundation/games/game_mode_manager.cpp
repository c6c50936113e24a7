/*
 * Starts, switches and ends the one current game, held with its wind and snow in the static
 * GameModel and GamePrefs. StartGame ends the old game, collects hills by mode, creates and
 * initialises the new game, then draws its conditions. EndGame puts an empty NONE game in place,
 * so GameModel is non-null from then until Reset. Random picks come from validChoices, a pool that
 * SetChoices refills and GetRandomChoice uses up.
 */
#include "foundation/games/game_mode_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/game_data_manager.h"
#include "foundation/helpers/seeded_source.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/dialogs.h"
#include "hill/file/hills_data.h"
#include "hill/store/game_meta_data.h"
#include "hill/store/hill_loader_xml.h"

#include <random>

namespace {

// Both ends of the distribution are inclusive, so count 5 gives 0 to 4. The count must be at least
// 1; GetRandomChoice tests for an empty pool before calling.
int UniformIndex(int count) {
    static SeededSource<std::mt19937> source;
    return std::uniform_int_distribution<int>(0, count - 1)(source());
}

void ShowNoHills() {
    Dialogs::ShowSimpleDialog("NO HILLS PICKED!", true);
    Log::Error("NO HILLS PICKED!");
}

std::string HillNames(const std::vector<HillData>& hills) {
    std::string names;
    for (const HillData& hill : hills) names += " " + hill.construction.hill_name;
    return names;
}

}  // namespace

// EndGame destroys the current GameModel before the hills are read, so override_hills must not
// point into that game's own list. An override replaces the pick of every mode, and an empty one
// throws even for DUEL and WORLD_CUP_ONLINE, which may otherwise start without hills.
void GameModeManager::StartGame(GameMode type, DataModel::HillType hillType, int CID, int HID,
                                const std::vector<HillData>* override_hills, std::optional<HillModel> override_model) {
    EndGame();
    std::vector<HillData> hills;
    bool networkWithoutHills = false;
    if (override_hills) {
        hills = *override_hills;
    } else if (type == GameMode::TOURNAMENT) {
        hills = GetTournamentHills();
    } else if (type == GameMode::SEASON) {
        hills = GetSeasonHills();
    } else if (type == GameMode::DUEL || type == GameMode::WORLD_CUP_ONLINE) {
        networkWithoutHills = true;
    } else {
        hills.push_back(HillsData::LoadHillProperties(hillType, CID, HID, false));
    }
    if (!networkWithoutHills && hills.empty()) {
        ShowNoHills();
        throw NoHillsPicked();
    }
    // The leading :: is needed because the static member GameModel hides the class name here.
    GameModel = ::GameModel::Create(type, &hills, override_model);
    GameModel->Initialize();
    // EndGame cleared GamePrefs and it is filled only now, so the hooks run by Initialize must not
    // expect conditions yet.
    SetGameVariablesRandom();
    PrintSelectedHills(&hills);
}

void GameModeManager::SwitchGameMode(GameMode to, DataModel::HillType hillType) {
    if (!GameModel) {
        Log::Error("NO GAMEMODE AVAILABLE");
        return;
    }
    // A copy, since StartGame destroys the game that owns the list. From the empty game the list
    // is empty and StartGame throws NoHillsPicked.
    std::vector<HillData> hills = GameModel->GetHills();
    // CID -1 and HID 0 go unread because the override is given. Creator mode reopens in the view
    // last set there, the other modes in FULL_3D.
    StartGame(to, hillType, -1, 0, &hills, to == GameMode::CREATOR_MODE ? last_HC_model : HillModel::FULL_3D);
}

void GameModeManager::EndGame() {
    GameMode ended = GameMode::NONE;
    if (GameModel && GameModel->gameType != GameMode::NONE) {
        // The hook must run before the resets below, while the game still has its match and
        // GamePrefs. A second EndGame in a row skips it, because the current game is then NONE.
        CompetitionHooks::Current().finishCompetition(*GameModel);
        ended = GameModel->gameType;
    }
    GamePrefs.reset();
    GameModel = ::GameModel::Create(GameMode::NONE, nullptr, std::nullopt);
    Log::Info(std::string("ENDED GAME ") + GameModeName(ended));
}

void GameModeManager::AdvanceSeries() {
    if (!GameModel || !GameModel->match) return;
    GameModel->match->AdvanceSeries();
    // Sent after the step, so the hook sees the match already in its new series.
    CompetitionHooks::Current().newSeries(*GameModel->match);
}

void GameModeManager::SetGameVariables(float WindAngle, float WindStrength, bool _windLock, int _seed,
                                       const SnowConditions* snow) {
    GamePrefs = std::make_unique<GameData>(WindAngle, WindStrength, _windLock, _seed);
    if (snow) GamePrefs->snowConditions = *snow;
}

void GameModeManager::SetGameVariablesRandom() {
    static SeededSource<std::mt19937> source;
    float angle = std::uniform_real_distribution<float>(0.0f, 360.0f)(source());
    float strength = std::uniform_real_distribution<float>(0.0f, 2.5f)(source());
    GamePrefs = std::make_unique<GameData>(angle, strength, false, GameData::DrawSeed);
}

std::vector<HillData> GameModeManager::GetHillsByID(const std::vector<HillPick>& pick) {
    SetChoices();
    std::vector<HillData> hills;
    for (const HillPick& p : pick) hills.push_back(HillsData::LoadHillProperties(p.type, p.CID, p.HID, false));
    return hills;
}

void GameModeManager::SetChoices() {
    validChoicesC.clear();
    validChoices.clear();
    for (int i = 0; i < GameMetaData::complexes_count; ++i) {
        HillPick pick = GameMetaData::GetComplexPick(i);
        HillComplexData venue =
            HillsData::LoadComplexProperties(DataModel::HillType::BUILT_IN, pick.CID, pick.HID, false);
        // Hills are copied out before the venue is moved into validChoicesC; after the move
        // venue.hills can no longer be relied on.
        for (const HillData& hill : venue.hills) validChoices.push_back(hill);
        validChoicesC.push_back(std::move(venue));
    }
}

// Draws without putting back, so no pool entry comes up twice in one call. A pool of 3 with quant
// 5 gives 3 hills. Afterwards validChoices holds only the leftovers until SetChoices runs again.
std::vector<HillData> GameModeManager::GetRandomChoice(int quant) {
    SetChoices();
    Log::Info("CHOICES:" + HillNames(validChoices));
    std::vector<HillData> drawn;
    for (int i = 0; i < quant && !validChoices.empty(); ++i) {
        int index = UniformIndex(static_cast<int>(validChoices.size()));
        drawn.push_back(validChoices[static_cast<size_t>(index)]);
        validChoices.erase(validChoices.begin() + index);
        Log::Info("CHOICES LEFT:" + HillNames(validChoices));
    }
    return drawn;
}

std::vector<HillData> GameModeManager::GetTournamentHills() {
    std::vector<HillData> hills = GetRandomChoice(TournamentHills);
    PrintSelectedHills(&hills);
    Print("EDX");
    return hills;
}

// The season can be shorter than the list: entries without a pick, of a type other than CREATOR or
// BUILT_IN, or with a creator HID outside its venue are left out. With 3 hills in the venue, HID 0
// to 2 count.
std::vector<HillData> GameModeManager::GetSeasonHills() {
    std::vector<HillMiniData> list = GameDataManager::Instance().LoadList(false);
    Log::Info("GetSeasonHills " + std::to_string(list.size()));
    std::vector<HillData> hills;
    for (const HillMiniData& entry : list) {
        if (!entry.pick) continue;
        const HillPick& pick = *entry.pick;
        Log::Info("GetSeasonHills " + std::to_string(pick.CID) + " : " + entry.name.value_or("") + " : " +
                  std::string(DataModel::HillTypeName(pick.type)));
        if (pick.type == DataModel::HillType::CREATOR) {
            HillComplexData venue = HillLoaderXml::LoadComplex(pick.CID, DataModel::HillType::CREATOR, false);
            if (pick.HID >= 0 && pick.HID < static_cast<int>(venue.hills.size()))
                hills.push_back(venue.hills[static_cast<size_t>(pick.HID)]);
        } else if (pick.type == DataModel::HillType::BUILT_IN) {
            hills.push_back(HillsData::LoadHillProperties(DataModel::HillType::BUILT_IN, pick.CID, pick.HID, false));
        }
    }
    return hills;
}

void GameModeManager::SetHillModelType(HillModel model) {
    if (!GameModel) return;
    GameModel->SetHillModelType(model);
    // Only a view set in creator mode is remembered, for SwitchGameMode to bring back.
    if (GameModel->gameType == GameMode::CREATOR_MODE) last_HC_model = model;
}

void GameModeManager::ChangeHillModelType() {
    if (!GameModel) return;
    SetHillModelType(GameModel->model_type == HillModel::FULL_3D ? HillModel::CREATOR_2D : HillModel::FULL_3D);
}

void GameModeManager::CallOnIntro() { Log::Info("CALL ON INTRO"); }

void GameModeManager::CallOnIntro2AndHome() {
    SetChoices();
    EndGame();
}

void GameModeManager::CallOnHome() {
    Time::SetTimeScale(1);
    Application::SetPointerVisible(true);
    Application::SetPointerLocked(false);
    ProfileLoaded::CheckAndLoadDefaultProfile();
}

void GameModeManager::Print(const std::string& add) {
    if (!GameModel) {
        Log::Info(add + " GAME MODEL NULL: ");
        return;
    }
    Log::Info(add + " GAME MODEL: " + GameModeName(GameModel->gameType));
    GameModel->PrintHills();
}

void GameModeManager::PrintSelectedHills(const std::vector<HillData>* selected) {
    if (!selected) {
        Log::Info("SELECTED HILLS: ARE NULL");
        return;
    }
    std::string line = "SELECTED HILLS: ";
    for (const HillData& hill : *selected)
        line += " HS" + std::to_string(hill.construction.hill_size) + " CID: " + std::to_string(hill.CID) +
                " HID: " + std::to_string(hill.HID);
    Log::Info(line);
}

// Unlike EndGame it does not call finishCompetition and leaves GameModel null, so the null tests
// in the other methods matter after it.
void GameModeManager::Reset() {
    validChoicesC.clear();
    validChoices.clear();
    last_HC_model = HillModel::FULL_3D;
    GamePrefs.reset();
    GameModel.reset();
}
