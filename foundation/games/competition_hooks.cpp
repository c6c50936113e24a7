#include "foundation/games/competition_hooks.h"

#include "competition/match/match_model.h"
#include "foundation/games/game_model.h"
#include "foundation/player/list_loaded.h"
#include "foundation/player/profile_loaded.h"

namespace {

// The built-in competitor list's computer jumpers stand in until the competitor lists exist.
constexpr int ComputerCompetitors = 9;

bool competitionFinished = false;

CompetitionHooks LeastBehaviour() {
    CompetitionHooks hooks;
    hooks.startNewGame = [](GameModel&) { competitionFinished = false; };
    hooks.isCompetitionFinished = [] { return competitionFinished; };
    hooks.markCompetitionFinished = [] { competitionFinished = true; };
    hooks.generateOpponents = [](GameModel& game) {
        if (!game.match || game.GetHills().empty()) return;
        ListLoaded::listID(ListLoaded::defaultListID);
        size_t hills = game.GetHills().size();
        auto member = [hills](std::string name, Participant participant, int localID) {
            CompetitorMember c;
            c.name = std::move(name);
            c.participant = participant;
            c.localID = localID;
            c.startingNumber = localID + 1;
            c.isMine = participant == Participant::PLAYER;
            c.results.resize(hills);
            for (size_t h = 0; h < hills; ++h) c.results[h].ResultID = static_cast<int>(h);
            return c;
        };
        CompetitorsManager& competitors = game.match->CompetitorsManager;
        if (!game.IsSingleGameMode())
            for (int i = 1; i <= ComputerCompetitors; ++i)
                competitors.AddPlayer(member("CPU " + std::to_string(i), Participant::CPU, i));
        competitors.AddPlayer(
            member(ProfileLoaded::SJP_default.MSP.name, Participant::PLAYER, ProfileLoaded::defaultProfileID));
    };
    hooks.generateAthlete = [](CompetitorMember& athlete, bool) { athlete.UpdateState(PlayerState::State::ENDED); };
    hooks.newSeries = [](MatchModel& match) {
        for (CompetitorMember* c : match.CompetitorsManager.GetStartingOrder(true))
            c->UpdateState(PlayerState::State::NONE);
    };
    hooks.resetJumper = [](bool) {};
    hooks.startAttempt = [] {};
    hooks.refreshJumperProfile = [](const SkiJumperProfile&) {};
    hooks.feedScorePanel = [](const CompetitorMember*, const CompetitorMember*) {};
    hooks.showResults = [](bool) {};
    hooks.hideResults = [](bool) {};
    hooks.refreshResults = [] {};
    hooks.finishCompetition = [](GameModel&) {};
    hooks.addCoinsForCompetition = [](GameModel&) {};
    return hooks;
}

CompetitionHooks current = LeastBehaviour();

}  // namespace

CompetitionHooks& CompetitionHooks::Current() { return current; }

void CompetitionHooks::Reset() {
    current = LeastBehaviour();
    competitionFinished = false;
}
