/*
 * Drives a competition through its series: whose turn it is, which view is open and when the match
 * state moves on. A press enters through GoNext and may start the paced routine LoopIE, whose
 * steps go to AdvanceLoop. That handles one athlete or, when no turn is open, usually changes the
 * state through SetMatchState; the other GoNext actions force a state directly. The current and
 * next athlete are worked out from the competitors' states, so RefreshCurrentAthlete must run
 * after a change that opens or closes a turn. The jumper, the results table and the prizes are
 * reached through CompetitionHooks.
 */
#include "foundation/games/game_loop.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/match_hooks.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"
#include "foundation/scenes/dialogs.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "foundation/timing/extensions.h"

#include <algorithm>
#include <cmath>

namespace {

using State = MatchState::State;
using PState = PlayerState::State;

::GameModel* Game() { return GameModeManager::GameModel.get(); }

bool IsNetwork() { return Game() && Game()->IsOnlineMode(); }
bool IsSingle() { return Game() && Game()->IsSingleGameMode(); }

// Relies on the match states being declared in playing order, so a new state must be put at its
// place in that order.
State Next(State s) { return static_cast<State>(static_cast<int>(s) + 1); }

bool CurrentHillHasSimulationData() {
    return Game() && CompetitionHooks::Current().playedHillHasSimulationData(*Game());
}

// A series of a network match opens with a short buzz, for a player who looked away.
void Vibrate() {
    if (IsNetwork() && GlobalVariables::GetSettings(SettingsType::VIBRATIONS_ON) == 1) Application::Vibrate(20);
}

// A network match goes on once every player is ready. Where the device ends a part of the match
// by itself, it tells the match server that the player is ready (the server's echo sets the
// flag); a step the server forced needs no answer.
void SignalReady(bool serverInput, const CompetitorMember* player) {
    if (IsNetwork() && !serverInput && player && !player->isReady) MatchHooks::Current().clientCallIsReadyChange(true);
}

}  // namespace

float GameLoop::DurationOf(GenerationStep step) {
    switch (step) {
    case GenerationStep::SINGLE: return 1.0f;
    case GenerationStep::NORMAL: return 0.05f;
    case GenerationStep::INSTANT: return 0.0f;
    }
    // Reached only for a value that is no enumerator; it paces like a single step.
    return 1.0f;
}

MatchModel* GameLoop::Match() const { return Game() ? Game()->match.get() : nullptr; }

std::vector<CompetitorMember*> GameLoop::StartingOrder() const {
    MatchModel* match = Match();
    return match ? match->CompetitorsManager.GetStartingOrder(true) : std::vector<CompetitorMember*>();
}

ManageLevel* GameLoop::FindManageLevel() const { return ManageLevel::Find(); }

void GameLoop::NewHillLoaded() {
    if (!Game() || Game()->gameType == GameMode::NONE || GlobalVariables::CompareScene(ScenesNumeration::CreatorScene))
        return;
    if (ManageLevel* ml = FindManageLevel()) ml->RunOnNewHillLoaded();
    currentAthlete = nextAthlete = nullptr;
    Match()->StateManager.ResetMatchState();
    // OpenView ignores a view that is already open, so without this a view left over from the last
    // hill would not be opened again below.
    currentGameView = GameView::NONE;
    for (CompetitorMember* c : StartingOrder()) {
        c->matchState = State::SERIES1;
        c->UpdateState(PState::NONE);
        // Offline everyone takes part again on a new hill; in a network match the flag stays as it
        // is.
        if (!IsNetwork()) c->isSpectator = false;
    }
    SetMatchState(State::SERIES1, false);
    OpenView(GlobalVariables::IsPlayScene() ? GameView::RESULTS_OVERLAY : GameView::CLOSE, true, true);
    RefreshCurrentAthlete();
    // In a single game SetMatchState has already advanced the loop, but a view was opened over the
    // attempt since. This step opens the attempt again, and ScheduleAttemptStart replaces the
    // start still pending from the first time.
    if (IsSingle()) AdvanceLoop(false);
}

// Does the work of entering a state, then records the state and works out whose turn it is.
// ServerInput separates a forced step from one the device takes by itself. In a network match the
// device may not enter SERIES2 or RESULTS alone: it reports the player ready, stops the pace and
// returns with the state unchanged, until the forced step arrives.
void GameLoop::SetMatchState(State state, bool ServerInput) {
    Log::Info(std::string("SetMatchState: ") + MatchState::Name(state) + " : " + (ServerInput ? "True" : "False"));
    MatchModel* match = Match();
    if (!match) return;
    CompetitionHooks& hooks = CompetitionHooks::Current();
    CompetitorMember* player = match->CompetitorsManager.GetPlayer();
    switch (state) {
    case State::BEFORESERIES1: OpenView(GameView::RESULTS_OVERLAY, true, true); break;
    case State::SERIES1: {
        bool valid = CurrentHillHasSimulationData();
        hooks.setSimulationWarning(!valid);
        // Without stored test jumps the computers wait for a player's landing; a field without a
        // player of this device generates them one by one.
        std::vector<CompetitorMember*> order = StartingOrder();
        const bool anyPlayer = std::any_of(order.begin(), order.end(),
                                           [](const CompetitorMember* c) { return c->Is(Participant::PLAYER); });
        int number = 0;
        for (CompetitorMember* c : order) {
            c->orderNumber = number++;
            // With computers A and B, a player P and no stored jumps, A and B are closed and P has
            // the first open turn. With stored jumps all three stay open and jump in starting
            // order.
            if (!c->Is(Participant::CPU) || valid || !anyPlayer) {
                c->UpdateState(PState::NONE);
            } else {
                // Their jumps are generated together right after the player's landing.
                c->UpdateState(PState::ENDED);
                c->isReady = true;
                c->matchState = State::AFTERSERIES1;
            }
        }
        Vibrate();
        break;
    }
    case State::AFTERSERIES1:
        for (CompetitorMember* c : StartingOrder()) c->matchState = State::AFTERSERIES1;
        OpenView(GameView::RESULTS_OVERLAY, false, true);
        hooks.refreshResults();
        break;
    case State::SERIES2: {
        if (IsNetwork() && !ServerInput) {
            SignalReady(ServerInput, player);
            ForceStopLoop();
            return;
        }
        // The series is advanced before the starting order is read, so the numbers below follow
        // the order that holds after that step.
        GoNextOpenSecondSeries();
        int order = 0;
        for (CompetitorMember* c : StartingOrder()) {
            c->orderNumber = order++;
            c->UpdateState(PState::NONE);
            c->matchState = State::SERIES2;
        }
        match->CompetitorsManager.RozdajPozycje(SortingOrder::SCORES_ALL);
        Vibrate();
        hooks.refreshResults();
        break;
    }
    case State::AFTERSERIES2:
        OpenView(GameView::RESULTS_OVERLAY, false, true);
        if (!IsNetwork()) OpenView(GameView::RESULTS_SCENE, true, true);
        hooks.refreshResults();
        break;
    case State::RESULTS:
        if (IsNetwork()) {
            // A forced step can arrive while the player's turn is still open; ENDED closes it.
            if (ServerInput && player) player->UpdateState(PState::ENDED);
            if (!ServerInput) {
                SignalReady(ServerInput, player);
                ForceStopLoop();
                return;
            }
        } else {
            OpenView(GameView::RESULTS_SCENE, true, true);
        }
        break;
    case State::END:
        if (IsNetwork() && ServerInput && player) player->UpdateState(PState::ENDED);
        SignalReady(ServerInput, player);
        break;
    case State::CREATING: break;
    }
    match->StateManager.SetMatchState(state, false);
    RefreshCurrentAthlete();
    // Told after the state is recorded, so a hook that answers at once meets the new state.
    if (state == State::AFTERSERIES1 || state == State::AFTERSERIES2) SignalReady(ServerInput, player);
    // A single game opens the attempt without waiting for a press. AdvanceLoop may itself have
    // called this method; the nesting ends once it finds an athlete whose turn was reopened above.
    if (IsSingle() && (state == State::SERIES1 || state == State::SERIES2)) AdvanceLoop(true);
    hooks.refreshResults();
}

// Takes one step and returns. Between series it moves to the next state. Within a series it
// generates one computer jump, opens the player's attempt, waits for another athlete, or closes
// the series when no turn is open. Once the results are reached it only refreshes the athletes.
void GameLoop::AdvanceLoop(bool isPlayerPress) {
    MatchModel* match = Match();
    if (!match) return;
    if (isPlayerPress) Log::Info("SHORT_TICK");
    State s = match->GetMatchState();
    CompetitionHooks& hooks = CompetitionHooks::Current();
    switch (s) {
    case State::CREATING:
    case State::BEFORESERIES1:
    case State::AFTERSERIES1:
    case State::AFTERSERIES2: SetMatchState(Next(s), false); return;
    case State::RESULTS:
    case State::END:
        RefreshCurrentAthlete();
        RefreshCurrentAthlete();
        return;
    case State::SERIES1:
    case State::SERIES2: break;
    }
    RefreshCurrentAthlete();
    if (currentAthlete && currentAthlete->Is(Participant::CPU)) {
        OpenView(GameView::RESULTS_OVERLAY, true, true);
        // At the INSTANT pace the table is not redrawn for each computer jump.
        hooks.generateAthlete(*currentAthlete, generation_step != GenerationStep::INSTANT);
        RefreshCurrentAthlete();
        return;
    }
    if (currentAthlete && currentAthlete->Is(Participant::PLAYER)) {
        // A paced run halts at the player's turn: this step only drops the pace back to SINGLE,
        // and the attempt opens on the next press.
        if (NeedToStopLoop()) {
            hooks.refreshResults();
            return;
        }
        OpenView(GameView::PLAYER_ATTEMPT, true, !IsSingle());
        RefreshCurrentAthlete();
        return;
    }
    // A paced run halts here as well, so a series closes only on a further press.
    if (NeedToStopLoop()) {
        hooks.refreshResults();
        return;
    }
    RefreshCurrentAthlete();
    // An athlete who is neither a computer nor a player of this device still holds the turn, so
    // the series must not be closed yet.
    if (currentAthlete) {
        RefreshCurrentAthlete();
        return;
    }
    GameMode mode = Game()->gameType;
    bool trialCup = mode == GameMode::TC && match->isTrial;
    if (mode == GameMode::TRAINING || mode == GameMode::CREATOR_MODE || mode == GameMode::CREATOR_TESTING ||
        mode == GameMode::ONLINE || trialCup) {
        // These modes have no second series here; the first one starts again and reopens the
        // turns.
        SetMatchState(State::SERIES1, false);
        RefreshCurrentAthlete();
        RefreshCurrentAthlete();
    } else if (mode == GameMode::CHALLENGE || mode == GameMode::TC) {
        // A challenge or a counted cup goes from SERIES1 straight to SERIES2, without the stop at
        // AFTERSERIES1. After the second series a scene load takes the place of a state change.
        if (s == State::SERIES1) {
            SetMatchState(State::SERIES2, false);
        } else if (ManageLevel* ml = FindManageLevel()) {
            if (mode == GameMode::TC) {
                ml->LoadKVRCupScene();
            } else {
                ml->LoadChallenge();
            }
        }
        RefreshCurrentAthlete();
        RefreshCurrentAthlete();
    } else {
        // The other modes stop between series: SERIES1 leads to AFTERSERIES1, and the next press
        // leads on from there.
        SetMatchState(Next(s), false);
        RefreshCurrentAthlete();
    }
}

// Takes the first two athletes in starting order whose turn is not over. A state above LANDED
// counts as over, so the order of the PlayerState values matters. With the states ENDED, NONE,
// ENDED, NONE the second athlete is current and the fourth is next; with one open turn there is no
// next athlete.
void GameLoop::RefreshCurrentAthlete() {
    // Cleared first: an ended game takes its competitors with it.
    currentAthlete = nextAthlete = nullptr;
    if (!Game() || Game()->gameType == GameMode::NONE) return;
    for (CompetitorMember* c : StartingOrder()) {
        if (c->state() > PState::LANDED) continue;
        if (!currentAthlete) {
            currentAthlete = c;
        } else {
            nextAthlete = c;
            break;
        }
    }
    SetCurrentAthleteInfo();
}

void GameLoop::SetCurrentAthleteInfo() {
    // The athlete's info is shown by the results canvas; without it there is nothing to mark.
    if (!GameObject::Find("CanvasRes")) return;
    CompetitionHooks::Current().showCurrentAthlete();
    // WAITING has to count as an open turn, not above LANDED, or the next refresh would pass over
    // this athlete.
    if (currentAthlete) currentAthlete->UpdateState(PState::WAITING);
}

void GameLoop::ScheduleAttemptStart() {
    GameObject* holder = GameObject::Find(Extensions::ObjectName);
    Extensions* ext = holder ? holder->GetComponent<Extensions>() : nullptr;
    if (!ext) {
        Log::Error("CANNOT FIND ExtensionObject");
        return;
    }
    // One start per turn: a view opened again before its start fired replaces that start.
    if (pendingAttemptStart) ext->CancelAction(*pendingAttemptStart);
    // The delayed action can outlive this object, so it holds a Ref and tests it instead of using
    // the bare pointer.
    Ref<GameLoop> self(this);
    pendingAttemptStart = ext->ActionDelayed(
        [self] {
            // Forgotten before the attempt starts, so a view opened later does not try to cancel
            // an action that has already fired.
            if (GameLoop* loop = self.Get()) loop->pendingAttemptStart.reset();
            CompetitionHooks::Current().startAttempt();
        },
        AttemptStartDelay);
}

void GameLoop::OpenView(GameView view, bool resultsWithAnim, bool hudShowOnStart) {
    CompetitionHooks& hooks = CompetitionHooks::Current();
    // Handled ahead of the test for a repeated view, because each turn has to load its profile and
    // reset the jumper even when the last view was an attempt too.
    if (view == GameView::PLAYER_ATTEMPT) {
        currentGameView = view;
        if (hudShowOnStart) hooks.feedScorePanel(currentAthlete, nextAthlete);
        if (IsNetwork()) {
            ProfileLoaded::RefreshSJPModel(
                ProfileLoaded::LoadSkiJumper(ListLoaded::defaultListID, ProfileLoaded::defaultProfileID, true));
        } else if (currentAthlete) {
            // The profile must follow the athlete whose turn it is, found by local id; a network
            // match takes the default list and profile instead.
            ProfileLoaded::RefreshSJPModel(
                ProfileLoaded::LoadSkiJumper(ListLoaded::listID(), currentAthlete->localID, true));
        }
        hooks.resetJumper(false);
        ScheduleAttemptStart();
        hooks.hideResults(resultsWithAnim);
        return;
    }
    if (view == currentGameView) return;
    // Recorded before the hooks run, so a hook that asks for the same view again returns at once.
    currentGameView = view;
    switch (view) {
    case GameView::CLOSE: hooks.hideResults(false); break;
    case GameView::RESULTS_SCENE: LoadResults(); break;
    case GameView::RESULTS_OVERLAY:
        hooks.resetJumper(false);
        hooks.showResults(resultsWithAnim);
        break;
    case GameView::NONE:
    case GameView::PLAYER_ATTEMPT: break;
    }
}

void GameLoop::LoadResults() {
    MatchModel* match = Match();
    if (!match) return;
    match->StateManager.SetMatchState(State::RESULTS, false);
    GameMode mode = Game()->gameType;
    // Tournaments and duels are ranked by the scores of all series, a season by points. Other
    // modes keep the places they have.
    if (mode == GameMode::TOURNAMENT || mode == GameMode::DUEL)
        match->CompetitorsManager.RozdajPozycje(SortingOrder::SCORES_ALL);
    if (mode == GameMode::SEASON) match->CompetitorsManager.RozdajPozycje(SortingOrder::POINTS);
    // Called after the ranking, so the hook meets the final places.
    CompetitionHooks::Current().addCoinsForCompetition(*Game());
    // Starting numbers change only when nobody waits behind the current athlete; changing them
    // earlier could disturb the order of a series still being jumped.
    if (!nextAthlete)
        match->CompetitorsManager.UpdateStartingNumbers(mode == GameMode::TOURNAMENT ? SortingOrder::SCORES_ALL
                                                                                     : SortingOrder::POINTS);
    if (ManageLevel* ml = FindManageLevel()) {
        ml->LoadResultsScene();
        ml->DisableAllButtonsOnScene();
    }
}

// Follows the end of the player's attempt. A single game goes on to its next attempt at once,
// while the others return to the results table and wait for a press.
void GameLoop::MVCEndCall() {
    GlobalVariables::SetTutorialSession(false);
    if (IsSingle()) {
        CompetitionHooks::Current().hideScorePanel(true);
        AdvanceLoop(false);
        // The game is asked for again, because the step above may have ended it.
        if (Game() && Game()->gameType == GameMode::ONLINE) {
            CompetitionHooks::Current().resetJumper(true);
            Dialogs::ShowSimpleDialog("WIND CHANGE!", true);
        }
        return;
    }
    RefreshCurrentAthlete();
    OpenView(GameView::RESULTS_OVERLAY, true, true);
}

// Completes what SERIES1 put off when it closed the computers' turns for want of stored jumps.
// With stored jumps they have turns of their own, and in the second series their turns are opened
// like everyone's, so both cases return early.
void GameLoop::CallOnLandedToGenerate() {
    MatchModel* match = Match();
    if (!match || CurrentHillHasSimulationData() || !match->Iterator.IsFirstSeries()) return;
    LoadAllScores();
}

void GameLoop::LoadAllScores() {
    for (CompetitorMember* c : StartingOrder()) {
        if (!c->Is(Participant::CPU)) continue;
        // The turn was closed at the start of the series, so it is opened again before the jump is
        // generated.
        c->UpdateState(PState::NONE);
        CompetitionHooks::Current().generateAthlete(*c, false);
    }
}

void GameLoop::GoNextOpenSecondSeries() {
    Log::Info("GO NEXT OPEN SECOND SERIES");
    GameModeManager::AdvanceSeries();
    // SERIES2 is recorded here already, so that the ordering and ranking done by SetMatchState
    // before its own final update see the second series.
    if (MatchModel* match = Match()) match->StateManager.SetMatchState(State::SERIES2, false);
}

void GameLoop::GoNext(ActionLoop pass) {
    // Indexed by the value of the action, so the names must keep the order of the enumerators.
    static const char* names[] = {
        "OPEN_RESULTS", "OPEN_AFTER_SERIES_1", "OPEN_SERIES_2", "OPEN_AFTER_SERIES_2", "OPEN_END", "NONE"};
    Log::Info("LOOPX " + std::to_string(Time::GameTime()) + "GAME LOOP GO NEXT : " + names[static_cast<int>(pass)]);
    if (!Game() || Game()->gameType == GameMode::NONE) return;
    if (pass == ActionLoop::NONE) {
        CheckPress();
        // A press that finds no routine running starts one, and that routine takes the step
        // itself. Only a press during a running routine advances the loop here, on top of the
        // routine's own pace.
        if (LoopRuning()) AdvanceLoop(true);
        return;
    }
    ForceStopLoop();
    MatchModel* match = Match();
    if (!match) return;
    // SignalReady stays silent while the flag is set, so it must be cleared before the new part of
    // the match or the next signal would not be sent.
    if (CompetitorMember* player = match->CompetitorsManager.GetPlayer()) player->isReady = false;
    State s = match->GetMatchState();
    Log::Info(std::string("CURENT MATCH STATE: ") + MatchState::Name(s) + " : " + names[static_cast<int>(pass)]);
    // A forced state can only move the match forward. OPEN_SERIES_2 that arrives when SERIES2 is
    // already running, for example, fails its test and changes nothing.
    switch (pass) {
    case ActionLoop::OPEN_RESULTS:
        if (s <= State::AFTERSERIES2) SetMatchState(State::RESULTS, true);
        break;
    case ActionLoop::OPEN_AFTER_SERIES_1:
        if (s <= State::SERIES1) SetMatchState(State::AFTERSERIES1, true);
        break;
    case ActionLoop::OPEN_SERIES_2:
        if (s <= State::AFTERSERIES1) SetMatchState(State::SERIES2, true);
        break;
    case ActionLoop::OPEN_AFTER_SERIES_2:
        if (s <= State::SERIES2) SetMatchState(State::AFTERSERIES2, true);
        break;
    case ActionLoop::OPEN_END:
        if (s <= State::RESULTS) SetMatchState(State::END, true);
        break;
    case ActionLoop::NONE: break;
    }
}

// A press soon after the last one raises the pace. GoNext calls this before LoopRuning, so a
// routine started by that press begins at the raised pace.
void GameLoop::CheckPress() {
    float now = static_cast<float>(Time::GameTime());
    if (std::fabs(now - lastPress) < allowedPressTimeDifference) InceraseGenerationStep();
    lastPress = now;
}

// Tells whether a routine was running before the call and starts one if not, so asking has a side
// effect.
bool GameLoop::LoopRuning() {
    if (Loop && IsRoutineRunning(*Loop)) return true;
    Loop = StartCoroutine(LoopIE());
    // At the SINGLE pace the routine finishes inside StartCoroutine. It clears Loop itself, but
    // the assignment then stores the finished routine again, so it is dropped here.
    if (Loop && !IsRoutineRunning(*Loop)) Loop.reset();
    return false;
}

Routine GameLoop::LoopIE() {
    if (generation_step == GenerationStep::SINGLE) {
        insideLoop = true;
        AdvanceLoop(true);
        insideLoop = false;
        Loop.reset();
        co_return;
    }
    while (generation_step != GenerationStep::SINGLE) {
        if (!GlobalVariables::IsPlayScene()) {
            // Away from the play scene the pace is dropped, so the next press there does not carry
            // on a run from another scene.
            ResetGenerationStep();
            break;
        }
        insideLoop = true;
        AdvanceLoop(true);
        insideLoop = false;
        // The step may have stopped the pace (the player's turn, the end of a series).
        if (generation_step == GenerationStep::SINGLE) break;
        float elapsed = 0;
        // At NORMAL, 0.05 s with frames of 0.02 s takes three frames. At INSTANT the duration is
        // 0, so consecutive computer jumps run within one frame. The duration is read on each
        // pass, so a press during the wait takes effect at once.
        while (elapsed < loopDuration) {
            elapsed += Time::DeltaTime();
            co_await NextFrame();
        }
    }
    Loop.reset();
}

// At the SINGLE pace the press asked for this very step, so the caller carries on; at a faster
// pace the run is stopped and the caller must return.
bool GameLoop::NeedToStopLoop() {
    if (generation_step == GenerationStep::SINGLE) return false;
    ForceStopLoop();
    return true;
}

void GameLoop::ForceStopLoop() {
    ResetGenerationStep();
    // Stopped from inside its own step, the routine ends by itself once the step returns.
    if (Loop && !insideLoop) {
        if (IsRoutineRunning(*Loop)) StopCoroutine(*Loop);
        Loop.reset();
    }
}

void GameLoop::ResetGenerationStep() {
    generation_step = GenerationStep::SINGLE;
    // Presses from before the stop must not be paired with the next one.
    lastPress = 0;
    loopDuration = 1.0f;
}

// Goes from SINGLE to NORMAL and then to INSTANT, where it stays, so the wait falls from 1 s to
// 0.05 s to none.
void GameLoop::InceraseGenerationStep() {
    generation_step = generation_step == GenerationStep::SINGLE ? GenerationStep::NORMAL : GenerationStep::INSTANT;
    RefreshLoopDuration();
}

void GameLoop::RefreshLoopDuration() { loopDuration = DurationOf(generation_step); }

void GameLoop::PrintAthletes() {
    MatchModel* match = Match();
    if (!match) return;
    std::string line = "ATHLETES: " + std::to_string(match->GetPlayersCount()) + " :: ";
    for (const CompetitorMember* c : match->GetPlayers())
        line += " " + c->name + "(" + PlayerState::Name(c->state()) + "," + MatchState::Name(c->matchState) + ")";
    Log::Info(line);
}

void GameLoop::OnDestroy() {
    // An attempt of a scene that is gone must not start in the next one.
    if (!pendingAttemptStart) return;
    // The holder may already be gone when the scene is taken down, so both lookups are tested.
    if (GameObject* holder = GameObject::Find(Extensions::ObjectName))
        if (auto* ext = holder->GetComponent<Extensions>()) ext->CancelAction(*pendingAttemptStart);
    pendingAttemptStart.reset();
}
