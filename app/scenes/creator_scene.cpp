#include "app/scenes/scene_builders.h"

#include "creator/arrange/hc_arrange_manager.h"
#include "creator/canvases/canvas_links.h"
#include "creator/canvases/creator_canvases_layout.h"
#include "creator/clipboard/clipboard_elements.h"
#include "creator/manager/creator_venue_setup.h"
#include "creator/manager/hill_creator_live_view_manager.h"
#include "creator/manager/hill_creator_manager.h"
#include "creator/points/hill_creator_points.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "creator/shaper/shaper_panel.h"
#include "creator/telemetry/telemetry.h"
#include "creator/telemetry/telemetry_window_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/render/camera.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/object_resource.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/venue_hooks.h"
#include "jumper/simulation/simulation_hooks.h"
#include "presentation/cameras/universal_camera_control.h"
#include "presentation/sound/jukebox.h"
#include "ui/navigation/navigation.h"

namespace {

HillCreatorManager* OpenCreator() {
    GameObject* creator = GameObject::Find(HillCreatorObjectName);
    return creator ? creator->GetComponent<HillCreatorManager>() : nullptr;
}

// What the simulation, the back key and the scene controller ask of the open creator.
void InstallCreatorHooks() {
    SimulationHooks& simulation = SimulationHooks::Current();
    simulation.saveSimulationResult = [](const SimulationData& results) {
        if (HillCreatorManager* manager = OpenCreator()) manager->SaveSimulationResult(results);
    };
    // Both rebuild or replace the jumper whose simulation calls them, so they run after its call
    // has returned: the hill view's rebuild switches the old jumper off, which ends its routines.
    simulation.switchToHillView = [] {
        if (HillCreatorManager* manager = OpenCreator())
            manager->Invoke("SwitchToHillView", 0, [manager] { manager->SwitchHillCreatorView(HCView::HILL); });
    };
    simulation.playNewSimulationPass = [] {
        if (HillCreatorManager* manager = OpenCreator())
            manager->Invoke("PlayNewSimulationPass", 0, [manager] { manager->PlayNewSimulationPass(); });
    };
    simulation.telemetryOn = [] { return Telemetry::isOn(); };
    simulation.buttonSound = [] { Jukebox::PlaySound(SoundsLibrary::BTN_DEF); };
    ObjectResource::telemetryWindowOpener = [] { TelemetryWindowManager::OpenTelemetryWindow(); };
    Navigation::creatorStepBack = [] {
        HillCreatorManager* manager = OpenCreator();
        const HCView view = HillCreatorManager::cur_view;
        if (!manager || view == HCView::HILL || view == HCView::TEMPLATE) return false;
        manager->SwitchHillCreatorView(HCView::HILL);
        return true;
    };
    ManageLevel::leavingCreator = [] {
        for (HillCreatorManager* manager : GameObject::FindObjectsOfType<HillCreatorManager>(true))
            manager->SaveHillCamera();
    };
}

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
    BuildCreatorCanvases(*creator);
    BuildCreatorPoints(*creator);
}

// The element list whose selected element a copy or paste button of a panel acts on.
SelectedList ClipboardList(ItemParentType section, ItemType item) {
    switch (item) {
    case ItemType::FENCE_INDEX:
        return section == ItemParentType::SLOPE ? SelectedList::SLOPE_FENCE : SelectedList::INRUN_FENCE;
    case ItemType::STAIRS_INDEX: return SelectedList::STAIRS;
    case ItemType::SHAPE_SIDE_INDEX: return SelectedList::SIDE_SHAPE;
    default: return SelectedList::NONE;
    }
}

}  // namespace

void RegisterCreatorScene() {
    CanvasLinks::CopyElement = [](ItemParentType section, ItemType item) {
        ClipboardElements::CopySelected(ClipboardList(section, item));
    };
    CanvasLinks::PasteElement = [](ItemParentType section, ItemType item) {
        return ClipboardElements::PasteIntoSelected(ClipboardList(section, item));
    };
    HillCreatorManager::RegisterTemplates();
    VenueHooks& venue = VenueHooks::Current();
    venue.creatorBuilt = [](bool first_start) {
        SetUpCreatorAfterBuild(first_start);
        Telemetry::CreatorVenueBuilt();
    };
    venue.creatorBuildsAllHills = [] { return HillCreatorManager::ViewType != ViewTypeEnum::HILL; };
    venue.creatorBuildsTerrain = [] { return HillCreatorManager::ViewType == ViewTypeEnum::COMPLEX_TERRAIN; };
    InstallCreatorHooks();
}

// The venue builder comes last: its first build runs the creator's set-up on "HillCreator".
void BuildCreatorScene(Scene& scene) {
    // The terrain's colliders need the 3D physics world, and in the creator a button press builds
    // the terrain in the middle of a frame, where no engine module may be added.
    Physics3DWorld::Get();
    BuildManagers(scene);
    BuildCreatorCamera();
    BuildHillCreator();
    BuildArrangeTools(scene);
    ShaperPanel::BuildTools(*GameObject::Find(CreatorHelperObjectName));
    GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
}
