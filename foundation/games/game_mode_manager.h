// GameModeManager: the switchboard of the current game. Screen handlers start games through it
// (it picks the hills of the mode, creates the game with its match and competitors and draws
// the conditions), the scene hooks end the game on the way home, and every subsystem reads the
// current game and its conditions here.
#pragma once

#include "foundation/games/game_data.h"
#include "foundation/games/game_model.h"
#include "hill/records/hill_complex_data.h"
#include "hill/records/hill_data.h"
#include "hill/records/hill_pick.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

// The start could not pick a hill; the handler that called it stops.
struct NoHillsPicked : std::runtime_error {
    NoHillsPicked() : std::runtime_error("NO HILLS PICKED") {}
};

class GameModeManager {
public:
    static constexpr int TournamentHills = 5;

    static inline std::vector<HillComplexData> validChoicesC;
    static inline std::vector<HillData> validChoices;
    static inline HillModel last_HC_model = HillModel::FULL_3D;

    // Ends the current game and starts one of `type`. `hillType`, `CID` and `HID` name the hill
    // of the single-hill modes; `override_hills` replaces the pick. Throws NoHillsPicked (after
    // the dialog) when no hill can be picked; the empty game is then current.
    static void StartGame(GameMode type, DataModel::HillType hillType, int CID, int HID,
                          const std::vector<HillData>* override_hills = nullptr,
                          std::optional<HillModel> override_model = std::nullopt);
    static void SwitchGameMode(GameMode to, DataModel::HillType hillType);
    static void EndGame();
    static void AdvanceSeries();

    static void SetGameVariables(float WindAngle, float WindStrength, bool _windLock, int _seed,
                                 const SnowConditions* snow);
    static void SetGameVariablesRandom();
    static int GetRandomColors() { return GameData::DrawnColors(); }

    static std::vector<HillData> GetHillsByID(const std::vector<HillPick>& pick);
    static std::vector<HillData> GetRandomChoice(int quant);
    static std::vector<HillData> GetTournamentHills();
    static std::vector<HillData> GetSeasonHills();
    static void SetChoices();

    static void SetHillModelType(HillModel model);
    static void ChangeHillModelType();

    // Scene hooks.
    static void CallOnIntro();
    static void CallOnIntro2AndHome();
    static void CallOnHome();

    static void Print(const std::string& add);
    static void PrintSelectedHills(const std::vector<HillData>* selected);

    // The conditions of the current game, between a start and the next EndGame.
    static inline std::unique_ptr<GameData> GamePrefs;
    // The current game: none until the first EndGame, the empty game between games.
    static inline std::unique_ptr<::GameModel> GameModel;

    // Back to the values at program start; the process-state reset calls it.
    static void Reset();
};
