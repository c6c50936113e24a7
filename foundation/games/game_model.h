// GameModel: the current game: its mode, its match, the hills it plays in order, how the played
// hill is shown, whether a record may be beaten, the extra identity of a cup attempt and whether
// it only shows results. The mode predicates here group the modes for every subsystem.
#pragma once

#include "competition/match/match_model.h"
#include "foundation/games/additional_game_data.h"
#include "foundation/games/game_mode.h"
#include "hill/records/hill_data.h"

#include <memory>
#include <optional>
#include <vector>

enum class HillModel { FULL_3D = 0, CREATOR_2D = 1 };

class GameModel {
public:
    GameMode gameType = GameMode::NONE;
    std::unique_ptr<MatchModel> match;
    HillModel model_type = HillModel::FULL_3D;
    AdditionalGameData additional_data;
    bool onlyResultsView = false;

    // The empty game (NONE) has no match and no hills.
    static std::unique_ptr<GameModel> Create(GameMode _type, const std::vector<HillData>* _hillsToPlay,
                                             std::optional<HillModel> _model_type);
    static std::vector<HillPick> ConvertHillDataToIDList(const std::vector<HillData>* list);

    // A new game's results state, then its competitors when it has a hill to play.
    void Initialize();

    void SetHillsToPlay(const std::vector<HillData>* _hillsToPlay);
    const std::vector<HillData>& GetHills() const { return Hills; }
    GameMode GetCurrentGameMode() const { return gameType; }
    void SetOnlyResultsView(bool _val) { onlyResultsView = _val; }
    void SetCanBeatRecord(bool value) { canBeatRecord = value; }
    void SetHillModelType(HillModel _hm);
    // The hill at the match's hill index; none past the end or without a match.
    const HillData* GetCurrentHill() const;
    const HillData* GetNextHill() const;
    bool UsingDefaultCompetitorsList() const;
    void PrintHills() const;

    bool IsValidGameMode() const { return gameType != GameMode::NONE; }
    bool IsOnlineMode() const { return gameType == GameMode::DUEL || gameType == GameMode::WORLD_CUP_ONLINE; }
    bool CanAdvanceMatchState() const { return !IsOnlineMode(); }
    bool IsSingleGameMode() const;
    bool IsGameModeOfficial() const;
    bool IsGameModeWithSimulation() const;
    bool IsGameModeWithCoinRewards() const { return gameType == GameMode::TOURNAMENT || gameType == GameMode::SEASON; }
    bool IsGameModeTraining() const { return gameType == GameMode::TRAINING; }
    bool OnlyFirstSeries() const;
    // Only a confirmed training attempt may beat a record; asking in any other mode clears the flag.
    bool CanBeatRecord();

private:
    std::vector<HillData> Hills;
    bool canBeatRecord = false;
};
