/*
 * Runs the creator's start sequence on the object that carries its manager. A first start wakes
 * the manager, canvases and live view in that order, then starts the manager and opens the start
 * hill. Each build then continues with the points mode and the simulation. Without the object or
 * its manager nothing happens, not even the simulation.
 */
#include "creator/manager/creator_venue_setup.h"

#include "creator/manager/hill_creator_live_view_manager.h"
#include "creator/manager/hill_creator_manager.h"
#include "creator/manager/hill_creator_objects.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/game_object.h"
#include "foundation/scenes/finder.h"
#include "hill/venue/hill_opened.h"
#include "jumper/simulation/simulation_controller.h"

namespace {

void FirstStart(GameObject& creator, HillCreatorManager& manager) {
    CreatorCanvases* canvases = creator.GetComponent<CreatorCanvases>();
    if (canvases) canvases->SwitchHillCreatorViewAll(true);
    manager.CallItAwake();
    if (canvases) canvases->CallItAwake();
    if (auto* live = creator.GetComponent<HillCreatorLiveViewManager>()) live->CallItAwake();
    manager.CallItStart();
    // Registering the variables and showing the HILL screen need a venue with at least one hill;
    // OpenStartHill is called either way.
    if (HillOpened::current_complex && !HillOpened::current_complex->hills.empty()) {
        if (auto* registry = creator.GetComponent<HillCreatorVariablesStorage>()) registry->SetVariables();
        if (canvases) canvases->SwitchHillCreatorView(HCView::HILL);
    }
    manager.OpenStartHill();
}

void StartBackgroundSimulation() {
    if (SimulationController* controller = SimulationOf(Finder::GetGameObject(Finder::Object::SKOCZEK)))
        controller->PlayNewSimulation();
}

}  // namespace

void SetUpCreatorAfterBuild(bool first_start) {
    GameObject* creator = GameObject::Find(HillCreatorObjectName, true);
    HillCreatorManager* manager = creator ? creator->GetComponent<HillCreatorManager>() : nullptr;
    if (!manager) return;
    if (first_start) FirstStart(*creator, *manager);
    // Runs after FirstStart, so the manager is already awake and started here.
    manager->SwitchHCMode();
    StartBackgroundSimulation();
}
