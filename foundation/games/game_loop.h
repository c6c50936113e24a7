// GameLoop: walks a competition of the current game through its match states turn by turn on
// the object "ManagerHelper". It decides whose turn it is, has the computer competitors' jumps
// generated (one per press of the go-on button, or paced after a double press), hands the player
// the attempt view, shows the results overlay, opens series 2 and the results scene, and starts
// series 1 again in the single-jumper modes. Entered by the venue loader (NewHillLoaded), the
// go-on button and the match server (GoNext), the jumper control (MVCEndCall) and the rating of
// the player's jump (CallOnLandedToGenerate). In a network match it tells the match server when
// the player is ready (MatchHooks).
#pragma once

#include "competition/match/match_model.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

#include <optional>

class ManageLevel;

class GameLoop : public Component {
public:
    enum class GameView { RESULTS_OVERLAY = 0, PLAYER_ATTEMPT = 1, RESULTS_SCENE = 2, CLOSE = 3, NONE = 4 };
    enum class GenerationStep { SINGLE = 0, NORMAL = 1, INSTANT = 2 };
    // The loop steps the match server sends.
    enum class ActionLoop {
        OPEN_RESULTS = 0,
        OPEN_AFTER_SERIES_1 = 1,
        OPEN_SERIES_2 = 2,
        OPEN_AFTER_SERIES_2 = 3,
        OPEN_END = 4,
        NONE = 5
    };

    static constexpr const char* ObjectName = "ManagerHelper";
    static constexpr float AttemptStartDelay = 0.25f;

    GameView currentGameView = GameView::NONE;
    GenerationStep generation_step = GenerationStep::SINGLE;
    float allowedPressTimeDifference = 0.3f;
    float lastPress = 0;
    float loopDuration = 1.0f;
    CompetitorMember* currentAthlete = nullptr;
    CompetitorMember* nextAthlete = nullptr;

    void NewHillLoaded();
    void GoNext(ActionLoop pass);
    void MVCEndCall();
    void CallOnLandedToGenerate();
    void SetMatchState(MatchState::State state, bool ServerInput);
    void AdvanceLoop(bool isPlayerPress);
    void OpenView(GameView view, bool resultsWithAnim, bool hudShowOnStart);
    void LoadResults();
    void RefreshCurrentAthlete();
    void SetCurrentAthleteInfo();
    void GoNextOpenSecondSeries();
    void LoadAllScores();

    void CheckPress();
    bool LoopRuning();
    bool NeedToStopLoop();
    void ForceStopLoop();
    void ResetGenerationStep();
    void InceraseGenerationStep();
    void RefreshLoopDuration();
    bool IsPacingRoutineRunning() const { return Loop.has_value(); }
    void PrintAthletes();

    static float DurationOf(GenerationStep step);

    void OnDestroy() override;

private:
    Routine LoopIE();
    ManageLevel* FindManageLevel() const;
    MatchModel* Match() const;
    // The competitor slots of the match in starting order, other humans left out.
    std::vector<CompetitorMember*> StartingOrder() const;
    void ScheduleAttemptStart();

    std::optional<RoutineHandle> Loop;
    std::optional<RoutineHandle> pendingAttemptStart;
    bool insideLoop = false;
};
