// CompetitionHooks: where the game modes and the competition loop reach the parts of a
// competition that the jumper and the results own: the computer competitors and their jumps, the
// start of the player's attempt, the results table and the prizes. Each hook starts with the
// least behaviour that lets a competition run without those parts (a generated jump only ends
// the turn, the player's attempt waits for its jump); the owners replace them, and tests replace
// them with doubles.
#pragma once

#include <functional>

class MatchModel;
struct SkiJumperProfile;
class GameModel;
class CompetitorMember;
struct JumpReport;

struct CompetitionHooks {
    // Resets the results state of a new game.
    std::function<void(GameModel& game)> startNewGame;
    // Whether the results of the whole competition were already shown; set once they are.
    std::function<bool()> isCompetitionFinished;
    std::function<void()> markCompetitionFinished;
    // Fills the match's competitors (the player and, in a tournament or season, the computer
    // competitors of the competitor list) for the number of hills.
    std::function<void(GameModel& game)> generateOpponents;
    // Rates the player's jump that has just landed (or was disqualified): notes, points, places.
    std::function<void(const JumpReport& report)> rateJump;
    // Whether the played hill carries valid stored test jumps, so that the computers need not
    // wait for the player's landing. The game's hill list holds light records without them; the
    // least behaviour reads that record, the venue's owner reads the built hill.
    std::function<bool(const GameModel& game)> playedHillHasSimulationData;
    // The results say that the played hill has no valid stored test jumps, so that its computer
    // jumps come from the fallback range.
    std::function<void(bool on)> setSimulationWarning;
    // Scores a computer competitor's jump and marks it ENDED; `refresh` redraws the table.
    std::function<void(CompetitorMember& athlete, bool refresh)> generateAthlete;
    // Resets every competitor of the starting order for a new series.
    std::function<void(MatchModel& match)> newSeries;
    // The jumper control: a new attempt (with a new random wind when asked), and its start.
    std::function<void(bool newWind)> resetJumper;
    std::function<void()> startAttempt;
    // The player's jumper takes the profile of the athlete whose attempt opens: its skills, easy
    // mode and touch sensitivity. Nothing happens while the scene has no player's jumper.
    std::function<void(const SkiJumperProfile& profile)> refreshJumperProfile;
    // The wallet took the training attempt of the player's jump: the jump may beat the record.
    // Nothing happens while the scene has no player's jumper.
    std::function<void()> confirmAttempt;
    // The score panel of the heads-up display: the athlete who jumps now and the next one.
    std::function<void(const CompetitorMember* current, const CompetitorMember* next)> feedScorePanel;
    // The score panel leaves the screen: the single game's jump has ended.
    std::function<void(bool withAnimation)> hideScorePanel;
    // The results table over the hill.
    std::function<void(bool withAnimation)> showResults;
    std::function<void(bool withAnimation)> hideResults;
    std::function<void()> refreshResults;
    // The results frame's line of the athlete whose turn it now is; told at every change of turn.
    std::function<void()> showCurrentAthlete;
    // Pays a finished coin-reward competition once (when a game ends) and the coins of a hill.
    std::function<void(GameModel& game)> finishCompetition;
    std::function<void(GameModel& game)> addCoinsForCompetition;
    // Keeps the player's result of a counted custom tournament jump when it beats the stored one,
    // then clears the player's jump for another attempt on the same hill.
    std::function<void()> saveBestResult;
    // Every heads-up display hides what it shows, at once: a restarted jump begins bare.
    std::function<void()> hideHeadsUpDisplay;

    static CompetitionHooks& Current();
    // Back to the least behaviour, as at program start; the process-state reset calls it.
    static void Reset();
};
