/*
 * Turns a card's index into a callable that the menu runs on a tap. Run calls a ManageLevel method
 * directly, while Open passes it to Navigation together with a scene. Nothing starts while these
 * callables are being made.
 */
#include "ui/home/home_actions.h"

#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/scenes_numeration.h"
#include "foundation/settings/global_variables.h"
#include "ui/navigation/navigation.h"

namespace HomeActions {
namespace {

using Handler = void (ManageLevel::*)();

std::function<void()> Run(Handler handler) {
    // The level manager is looked up at the tap, not when the menu is built, so no pointer is held
    // in between; if none exists, the tap does nothing.
    return [handler] {
        if (ManageLevel* level = ManageLevel::Find()) (level->*handler)();
    };
}

std::function<void()> Open(int scene, Handler handler) {
    return [scene, handler] { Navigation::Open(scene, [handler](ManageLevel& level) { (level.*handler)(); }); };
}

}  // namespace

std::function<void()> PlayCard(int index) {
    using N = ScenesNumeration;
    switch (index) {
    // Training picks its hill and its wind on the levels screen.
    case 0: return Open(N::LevelsScene, &ManageLevel::LoadLevelsLayout);
    case 1: return Run(&ManageLevel::StartNewTournament);
    case 2: return Run(&ManageLevel::StartNewSeason);
    case 3: return Open(N::ChallengeScene, &ManageLevel::LoadChallenge);
    // Takes index 4, the creator card, and also any index out of range.
    default: return Open(N::CreatorAllView, &ManageLevel::LoadCreatorAllHillsView);
    }
}

bool OnlineUnavailable() { return GlobalVariables::IsOffline(); }

std::function<void()> OnlineCard(int index) {
    std::function<void()> online = index == 0 ? Run(&ManageLevel::LoadDuel)
                                   : index == 1
                                       ? Run(&ManageLevel::LoadWorldCupScene)
                                       : Open(ScenesNumeration::CreatorAllView, &ManageLevel::LoadCreatorAllHillsView);
    // Offline is tested again at each tap, since the connection may change after the card was
    // drawn.
    return [online] {
        if (OnlineUnavailable()) return Navigation::ShowNotAvailable();
        online();
    };
}

}  // namespace HomeActions
