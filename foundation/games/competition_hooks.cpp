/*
 * Holds the one process-wide set of competition hooks and builds its defaults. Owners assign
 * functions to fields of the object that Current returns, each replacing one default, and Reset
 * puts them all back. Every field gets a default, so the game loop can call a hook without testing
 * it first. The defaults for starting a game and for the finished mark share a flag that lives
 * outside the set.
 */
#include "foundation/games/competition_hooks.h"

#include "competition/match/match_model.h"
#include "foundation/games/game_model.h"
#include "foundation/player/profile_loaded.h"

namespace {

bool competitionFinished = false;

CompetitionHooks LeastBehaviour() {
    CompetitionHooks hooks;
    hooks.startNewGame = [](GameModel&) { competitionFinished = false; };
    hooks.isCompetitionFinished = [] { return competitionFinished; };
    hooks.markCompetitionFinished = [] { competitionFinished = true; };
    // Leaves the match untouched when the game has no match or no hills.
    hooks.generateOpponents = [](GameModel& game) {
        // The player alone: the computer field comes with the competition's own generator.
        if (!game.match || game.GetHills().empty()) return;
        const SkiJumperProfile& own = ProfileLoaded::SJP_default;
        CompetitorMember player("", 0, own.MSP.name, own.MSP.nation, Participant::PLAYER, game.match->GetHillsCount(),
                                std::nullopt, 0, CompetitorsManager::MyID(), true, 0, 0);
        // The game loop loads the profile for an attempt by the athlete's local id, so the player
        // must carry it before joining the match.
        player.SetLocalID(ProfileLoaded::defaultProfileID);
        game.match->AddPlayer(std::move(player));
    };
    hooks.rateJump = [](const JumpReport&) {};
    hooks.playedHillHasSimulationData = [](const GameModel& game) {
        const HillData* hill = game.GetCurrentHill();
        return hill && hill->HasValidSimulationData();
    };
    hooks.setSimulationWarning = [](bool) {};
    // No score is given; the mark alone closes the athlete's turn.
    hooks.generateAthlete = [](CompetitorMember& athlete, bool) { athlete.UpdateState(PlayerState::State::ENDED); };
    hooks.newSeries = [](MatchModel& match) {
        for (CompetitorMember* c : match.CompetitorsManager.GetStartingOrder(true))
            c->UpdateState(PlayerState::State::NONE);
    };
    hooks.resetJumper = [](bool) {};
    hooks.startAttempt = [] {};
    hooks.refreshJumperProfile = [](const SkiJumperProfile&) {};
    hooks.confirmAttempt = [] {};
    hooks.feedScorePanel = [](const CompetitorMember*, const CompetitorMember*) {};
    hooks.hideScorePanel = [](bool) {};
    hooks.showResults = [](bool) {};
    hooks.hideResults = [](bool) {};
    hooks.refreshResults = [] {};
    hooks.showCurrentAthlete = [] {};
    hooks.finishCompetition = [](GameModel&) {};
    hooks.addCoinsForCompetition = [](GameModel&) {};
    hooks.saveBestResult = [] {};
    hooks.hideHeadsUpDisplay = [] {};
    return hooks;
}

CompetitionHooks current = LeastBehaviour();

}  // namespace

CompetitionHooks& CompetitionHooks::Current() { return current; }

void CompetitionHooks::Reset() {
    current = LeastBehaviour();
    // The flag is not part of the hook set, so replacing the hooks would leave it as the last game
    // set it.
    competitionFinished = false;
}
