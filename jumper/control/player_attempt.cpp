#include "jumper/control/player_attempt.h"

#include "competition/match/match_model.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/game_loop.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/match_hooks.h"
#include "foundation/player/statistics_manager.h"
#include "foundation/settings/global_variables.h"
#include "hill/build/hill_properties.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/hill_opened.h"
#include "jumper/control/movement_control.h"
#include "jumper/physics/jump_hill.h"
#include "jumper/states/ski_jumper_properties.h"
#include "jumper/states/state_manager.h"

namespace {

// Jumps on the hill count in the competitions and in training, not in the creator's test jumps.
void CountHillJump() {
    const GameModel* game = GameModeManager::GameModel.get();
    const HillData* hill = HillOpened::current_hill();
    if (!game || !hill || !(game->IsGameModeOfficial() || game->IsGameModeTraining())) return;
    GlobalVariables::AddHillJump(hill->hill_type, hill->CID, hill->HID);
}

// Once the jump has ended, the athlete whose turn it was is done with this series.
void MarkAthleteEnded() {
    GameObject* helper = GameObject::Find(GameLoop::ObjectName);
    GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr;
    const GameModel* game = GameModeManager::GameModel.get();
    CompetitorMember* athlete = loop ? loop->currentAthlete : nullptr;
    if (!athlete || !game || !game->match) return;
    athlete->UpdateState(PlayerState::State::ENDED);
    if (!game->IsOnlineMode()) athlete->isReady = true;
    athlete->matchState =
        game->match->Iterator.IsFirstSeries() ? MatchState::State::AFTERSERIES1 : MatchState::State::AFTERSERIES2;
}

// The other players of a network match follow the player's jump: every state they see goes to the
// match server while the player controls the jumper, or when a reset asks for it.
void ReportState(State state, bool forceUpload, const SkiJumperProperties* properties) {
    const GameModel* game = GameModeManager::GameModel.get();
    if (!game || !game->IsOnlineMode() || !(forceUpload || (properties && properties->IS_CONTROLLED_BY_PLAYER))) return;
    if (const std::optional<int> competitorState = StateToNetworkState(state))
        MatchHooks::Current().clientCallStateChange(*competitorState);
}

}  // namespace

void PlayerAttempt::Connect(MovementControl& control, const JumpHill& hill) {
    Ref<MovementControl> ref(&control);
    CompetitionHooks& hooks = CompetitionHooks::Current();
    hooks.resetJumper = [ref](bool newWind) {
        if (MovementControl* c = ref.Get()) c->Reset(newWind);
    };
    hooks.startAttempt = [ref] {
        if (MovementControl* c = ref.Get()) c->MyTryStarted();
    };
    hooks.refreshJumperProfile = [ref](const SkiJumperProfile& profile) {
        MovementControl* c = ref.Get();
        GameObject* body = c ? c->Body() : nullptr;
        if (!body) return;
        body->GetComponent<SkiJumperProperties>()->SetPlayerType(PlayerType::PLAYER, profile);
        c->RefreshSJP();
    };
    hooks.confirmAttempt = [ref] {
        if (MovementControl* c = ref.Get()) c->SetAttemptConfirmed(true);
    };
    const int kPoint = hill.kPoint;
    control.onTakeOff = CountHillJump;
    if (auto* states = control.Body() ? control.Body()->GetComponent<StateManager>() : nullptr) {
        Ref<SkiJumperProperties> properties(control.Body()->GetComponent<SkiJumperProperties>());
        states->AddStateListener([properties](State state, bool, bool forceUpload) {
            if (state == State::STATE_ENDED) MarkAthleteEnded();
            ReportState(state, forceUpload, properties.Get());
        });
    }
    control.rateJump = [kPoint](const JumpReport& report) {
        // Every touchdown on the landing slope goes into the statistics, a fall after it included.
        if (!report.disqualified) StatisticsManager::SetJump(report.distance, kPoint);
        Log::Info("PLAYER JUMP: " + FormatFixed(report.distance, 2) + " m");
        // The competition rates it: notes, points, places (ResultManager.RateJump).
        CompetitionHooks::Current().rateJump(report);
        // Only a landing the jumper stood may be the player's new record on the hill.
        if (!report.disqualified && report.landing != LandingType::FALL)
            if (HillProperties* played = HillComplexManager::PlayedHill()) played->CheckForRecord(report.distance);
    };
    control.endTap = [] {
        GameObject* helper = GameObject::Find(GameLoop::ObjectName);
        if (GameLoop* loop = helper ? helper->GetComponent<GameLoop>() : nullptr) loop->MVCEndCall();
    };
}
