#include "app/scenes/scene_builders.h"

#include "creator/arrange/hc_arrange_manager.h"
#include "creator/manager/creator_venue_setup.h"
#include "creator/manager/hill_creator_live_view_manager.h"
#include "creator/manager/hill_creator_manager.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/venue_hooks.h"
#include "presentation/cameras/universal_camera_control.h"

namespace {

// The creator's editor camera, placed directly and saved per venue.
void BuildCreatorCamera() {
    GameObject* main = GameObject::Create("Main Camera");
    main->SetTag("MainCamera");
    main->AddComponent<Camera>();
    auto* control = main->AddComponent<UniversalCameraControl>();
    control->is_enabled = true;
    // The live views place it until the player flies it.
    control->type = UniversalCameraControl::CamType::LOCKED;
}

// The controller and its companions on one object, which the venue loader's creator hook finds.
void BuildHillCreator() {
    GameObject* creator = GameObject::Create(HillCreatorObjectName);
    auto* manager = creator->AddComponent<HillCreatorManager>();
    creator->AddComponent<HillCreatorLiveViewManager>();
    creator->AddComponent<HillCreatorVariablesStorage>()->HCM = manager;
}

}  // namespace

void RegisterCreatorScene() {
    HillCreatorManager::RegisterTemplates();
    VenueHooks::Current().creatorBuilt = SetUpCreatorAfterBuild;
}

// The venue builder comes last: its first build runs the creator's set-up on "HillCreator".
void BuildCreatorScene(Scene& scene) {
    BuildManagers(scene);
    BuildCreatorCamera();
    BuildHillCreator();
    BuildArrangeTools(scene);
    GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
}
