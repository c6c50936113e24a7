/*
 * Makes the two objects that scene builders start from, one for services and scene control, one
 * for the competition loop with its input and statistics, and supplies the hint line on request.
 * Builders such as those of the results and the shop call `BuildManagers` before adding their own
 * screens.
 */
#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "foundation/games/game_loop.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/startup/initial_loader.h"
#include "presentation/cameras/keyboard_manager.h"
#include "presentation/cameras/mouse_input_manager.h"
#include "profile/statistics/statistics_analyzer.h"
#include "profile/wallet/coin_manager.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/gestures_control.h"
#include "ui/tutorial/hints_manager.h"
#include "ui/widgets/timer.h"

GameObject* BuildManagers(Scene&) {
    GameObject* manager = GameObject::Create(ManageLevel::ObjectName);
    // The services come first: the scene controller and the scenes' own parts use them.
    manager->AddComponent<InitialLoader>();
    manager->AddComponent<DialogManager>();
    manager->AddComponent<ManageLevel>();
    manager->AddComponent<CoinManager>();
    // The back key's exit window.
    manager->AddComponent<Timer>();
    manager->AddComponent<GesturesControl>();
    // `ScriptedCompetition::Step` finds the loop by this object's name.
    GameObject* helper = GameObject::Create(GameLoop::ObjectName);
    helper->AddComponent<GameLoop>();
    helper->AddComponent<KeyboardManager>();
    helper->AddComponent<MouseInputManager>();
    helper->AddComponent<StatisticsAnalyzer>();
    return manager;
}

void HoldHintLine() {
    // A hint line already present is kept, so several scenes can ask for it without making a
    // second one.
    if (HintsManager::Find()) return;
    if (GameObject* hints = Templates::Instantiate(HintsManager::TemplatePath))
        hints->SetName(HintsManager::ObjectName);
}
