#include "app/scenes/scene_builders.h"

#include "competition/control/opponents_data.h"
#include "competition/control/result_manager.h"
#include "competition/control/scores_generator.h"
#include "competition/panel/advanced_panel_manager.h"
#include "competition/printing/results_printer.h"
#include "engine/core/game_object.h"
#include "foundation/games/competition_hooks.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/games/game_model.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/wallet_hooks.h"
#include "foundation/scenes/finder.h"
#include "hill/venue/hill_opened.h"
#include "jumper/control/jump_report.h"
#include "presentation/cameras/complete_camera_controller.h"
#include "profile/wallet/coin_manager.h"
#include "ui/hud/hud_manager.h"
#include "ui/results/results_controller.h"

namespace {

// The scores manager object carries the competition's control; made on first use in a scene
// with the competition loop, and kept across scenes.
void EnsureScoresManager() {
    if (!ScoresGenerator::instance.Get()) Finder::GetGameObject(Finder::Object::SCORES_MANAGER);
}

// The results overlay is filmed from a fixed view over the take-off; an attempt brings back the
// player's camera.
void SetCameraHinge(CameraHinge hinge) {
    if (CompleteCameraController* rig = CompleteCameraController::Find()) rig->SetCameraHinge(hinge);
}

void HideScorePanel(bool withAnimation) {
    if (AdvancedPanelManager* panel = AdvancedPanelManager::Find()) panel->HidePanel(PanelType::WHOLE, withAnimation);
}

// The attempt view names who jumps now, with that athlete's result on the current hill, and who
// jumps next; outside single games the panel opens on it for the turn's start.
void FeedScorePanel(const CompetitorMember* current, const CompetitorMember* next) {
    AdvancedPanelManager* panel = AdvancedPanelManager::Find();
    const GameModel* game = GameModeManager::GameModel.get();
    if (!panel || !current || !game || !game->match) return;
    panel->FeedData(*current, current->GetResult(game->match->Iterator.GetCurrentHillIterator()), nullptr);
    panel->FeedDataNextAthlete(next);
    panel->OpenPanel(game->match->Iterator.IsFirstSeries() ? PanelType::SERIES1 : PanelType::SERIES2);
}

}  // namespace

void InstallCompetitionHooks() {
    // The screens below the coin manager's subsystem check a price through the wallet's hooks.
    WalletHooks::Current().canBeginTransaction = [](int quantity, bool showQuant) {
        CoinManager* coins = CoinManager::Find();
        return coins ? coins->CanBeginTransaction(quantity, showQuant)
                     : quantity <= PlayerProperties::GetCoinsQuantity();
    };
    CompetitionHooks& hooks = CompetitionHooks::Current();
    hooks.startNewGame = [](GameModel&) {
        EnsureScoresManager();
        ResultManager::StartNewGame();
    };
    hooks.isCompetitionFinished = [] { return ResultManager::IsCompetitionFinished(); };
    hooks.markCompetitionFinished = [] { ResultManager::SetCompetitionFinished(); };
    hooks.generateOpponents = [](GameModel& game) {
        if (game.match) ScoresGenerator::GenerateOpponents(game.match->GetHillsCount());
    };
    hooks.generateAthlete = [](CompetitorMember& athlete, bool refresh) {
        ScoresGenerator::GenerateAhtlete(athlete, refresh);
    };
    hooks.newSeries = [](MatchModel& match) { ScoresGenerator::NewSeries(match); };
    hooks.rateJump = [](const JumpReport& report) {
        ResultManager::RateJump(report.distance, report.landing, report.properties, report.disqualified);
    };
    hooks.setSimulationWarning = [](bool on) {
        ResultManager::simulationWarning = on;
        if (ResultsController* results = ResultsController::Find()) results->SetWarning(on);
    };
    hooks.playedHillHasSimulationData = [](const GameModel& game) {
        const HillData* hill = HillOpened::current_hill();
        if (!hill) hill = game.GetCurrentHill();
        return hill && hill->HasValidSimulationData();
    };
    hooks.addCoinsForCompetition = [](GameModel&) { ResultManager::AddCoinsForCompetition(); };
    hooks.finishCompetition = [](GameModel&) {
        ResultManager::FinishCompetiton({[] {
            if (CoinManager* coins = CoinManager::Find()) coins->ShowCoinsArrived();
        }});
    };
    hooks.saveBestResult = [] { ResultManager::SaveBestResult(); };
    hooks.hideHeadsUpDisplay = [] {
        for (HUDManager* hud : GameObject::FindObjectsOfType<HUDManager>()) hud->HideAllShown(false);
    };
    // A table that shows a competition prints the results itself as it refreshes.
    hooks.refreshResults = [] {
        ResultsController* results = ResultsController::Find();
        if (!results || !results->Refresh()) ResultsPrinter::RefreshResults();
    };
    hooks.showCurrentAthlete = [] {
        if (ResultsController* results = ResultsController::Find()) results->SetInfo();
    };
    hooks.feedScorePanel = FeedScorePanel;
    hooks.hideScorePanel = HideScorePanel;
    hooks.showResults = [](bool withAnimation) {
        HideScorePanel(false);
        if (ResultsController* results = ResultsController::Find()) results->Show(withAnimation);
        SetCameraHinge(CameraHinge::THRESHOLD);
    };
    hooks.hideResults = [](bool withAnimation) {
        if (ResultsController* results = ResultsController::Find()) results->Hide(withAnimation);
        SetCameraHinge(CameraHinge::NORMAL);
    };
}
