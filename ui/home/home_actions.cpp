#include "ui/home/home_actions.h"

#include "engine/core/log.h"
#include "foundation/games/game_mode_manager.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "ui/navigation/navigation.h"

namespace HomeActions {
namespace {

using Handler = void (ManageLevel::*)();

std::function<void()> Run(Handler handler) {
    return [handler] {
        if (ManageLevel* level = ManageLevel::Find()) (level->*handler)();
    };
}

std::function<void()> Open(int scene, Handler handler) {
    return [scene, handler] { Navigation::Open(scene, [handler](ManageLevel& level) { (level.*handler)(); }); };
}

// Training picks its hill on the levels screen; until that screen is built it jumps the first
// hill a player meets, the tutorial's.
void StartTraining() {
    ManageLevel* level = ManageLevel::Find();
    if (!level) return;
    if (Navigation::IsSceneBuilt(ScenesNumeration::LevelsScene)) return level->LoadLevelsLayout();
    try {
        GameModeManager::StartGame(GameMode::TRAINING, DataModel::HillType::BUILT_IN, level->tutorial_cid,
                                   level->tutorial_hid);
    } catch (const NoHillsPicked& e) {
        Log::Error(e.what());
        return;
    }
    level->LoadGameSceneProperties();
}

}  // namespace

std::function<void()> PlayCard(int index) {
    using N = ScenesNumeration;
    switch (index) {
    case 0: return StartTraining;
    case 1: return Run(&ManageLevel::StartNewTournament);
    case 2: return Run(&ManageLevel::StartNewSeason);
    case 3: return Open(N::ChallengeScene, &ManageLevel::LoadChallenge);
    default: return Open(N::CreatorScene, &ManageLevel::RunCreatorBuildNewHill);
    }
}

bool OnlineUnavailable() { return GlobalVariables::IsOffline(); }

std::function<void()> OnlineCard(int index) {
    std::function<void()> online = index == 0 ? Run(&ManageLevel::LoadDuel)
                                   : index == 1
                                       ? Run(&ManageLevel::LoadWorldCupScene)
                                       : Open(ScenesNumeration::CreatorAllView, &ManageLevel::LoadCreatorAllHillsView);
    return [online] {
        if (OnlineUnavailable()) return Navigation::ShowNotAvailable();
        online();
    };
}

}  // namespace HomeActions
