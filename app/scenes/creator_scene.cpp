#include "app/scenes/scene_builders.h"

#include "creator/arrange/hc_arrange_manager.h"
#include "creator/arrange/prefab_params_manager.h"
#include "creator/canvases/canvas_links.h"
#include "creator/canvases/canvas_names.h"
#include "creator/canvases/creator_canvases_layout.h"
#include "creator/clipboard/clipboard_elements.h"
#include "creator/manager/creator_venue_setup.h"
#include "creator/manager/hill_creator_live_view_manager.h"
#include "creator/manager/hill_creator_manager.h"
#include "creator/picker/item_picker_manager.h"
#include "creator/picker/multi_select_tool_manager.h"
#include "creator/points/hill_creator_points.h"
#include "creator/registry/hill_creator_variables_storage.h"
#include "creator/shaper/shaper_panel.h"
#include "creator/telemetry/telemetry.h"
#include "creator/telemetry/telemetry_window_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/render/camera.h"
#include "foundation/scenes/manage_level.h"
#include "foundation/scenes/object_resource.h"
#include "hill/venue/hill_complex_manager.h"
#include "hill/venue/venue_hooks.h"
#include "jumper/simulation/simulation_hooks.h"
#include "presentation/cameras/universal_camera_control.h"
#include "presentation/sound/jukebox.h"
#include "terrain/maps/terrain_map_generator.h"
#include "terrain/objects/terrain_objects_helper.h"
#include "ui/grid/populate_grid.h"
#include "ui/navigation/navigation.h"
#include "ui/windows/custom_window_empty_clean_manager.h"

namespace {

// The parameter window takes the screen's width and this height.
constexpr glm::vec2 ParametersWindowSize{0, 1400};

HillCreatorManager* OpenCreator() { return CreatorFace<HillCreatorManager>(); }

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
    PopulateGrid::templatePicked = [](int CID, int HID) {
        if (HillCreatorManager* manager = OpenCreator()) manager->TemplatePicked(CID, HID);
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

// The catalogue item a slot names, or the catalogue's empty item.
MultiSelectItemData CatalogueItem(const TerrainObjectSlot& slot) {
    TerrainObjectsHelper::EnsureLoaded();
    return TerrainObjectsHelper::Get(slot).value_or(MultiSelectItemData{});
}

void ShowPickedItem(Transform& button, const TerrainObjectSlot& slot) {
    const MultiSelectItemData item = CatalogueItem(slot);
    for (ItemPickerManager* display : button.Owner().GetComponentsInChildren<ItemPickerManager>(true))
        display->SetPickedType(item);
}

// The nested picker over the catalogue's folders, starting from the slot's current object.
void OpenItemPicker(Transform& button, const PropertyKey& key, const CanvasLinks::OnPicked& onPicked) {
    TerrainObjectsHelper::EnsureLoaded();
    MultiSelectToolManager::Getter current = [key]() -> std::optional<std::vector<std::string>> {
        const UntypedValue value = HillCreatorVariablesStorage::GetValue(key);
        if (const auto* slot = std::get_if<TerrainObjectSlot>(&value)) return *slot;
        return std::nullopt;
    };
    MultiSelectToolManager::Open(&button.Owner(), TerrainObjectsHelper::objFoldersRoot, std::move(current),
                                 {[onPicked](const MultiSelectItemData& item) { onPicked(item.GetIDStrArr()); }});
}

// A free object stands as its slot's record says. The panel's "+" and "-" change only the record,
// and leaving the arrange screen saves every object as it stands: without this the steps were lost.
void PlaceFreeObjectAsRecorded(const PropertyKey& key) {
    HCArrangeManager* tools = HCArrangeManager::Find();
    GameObject* object = tools && key.item == ItemType::OBJECT_PREFAB_PARAMS
                             ? tools->FindObjectTransformOfAID(static_cast<int>(key.index))
                             : nullptr;
    if (object) tools->RefreshObjectWithItsParams(*object, static_cast<int>(key.index));
}

// The slot's parameter panel in a clean window; closing it writes the panel's record back and puts
// the object where the record says.
void OpenParametersWindow(const PropertyKey& key) {
    PrefabParamsManager::RegisterTemplate();
    GameObject* panel = Templates::Instantiate(PrefabParamsManager::TemplatePath);
    auto* manager = panel ? panel->GetComponent<PrefabParamsManager>() : nullptr;
    if (!manager) return;
    const UntypedValue value = HillCreatorVariablesStorage::GetValue(key);
    if (const auto* stored = std::get_if<PrefabParameters>(&value)) manager->Init(*stored);
    manager->AddListeners(key);
    const Ref<PrefabParamsManager> written(manager);
    CustomWindowEmptyCleanManager::InstantiateWindowWith(panel, ParametersWindowSize, "", "",
                                                         [key, written] {
                                                             const VariableReference* entry =
                                                                 HillCreatorVariablesStorage::Find(key);
                                                             if (!entry || !written) return;
                                                             (void)entry->Set(written->Get());
                                                             PlaceFreeObjectAsRecorded(key);
                                                         },
                                                         {}, false, {0, 0}, {0, 0});
}

void InstallCanvasLinks() {
    CanvasLinks::CopyElement = [](ItemParentType section, ItemType item) {
        ClipboardElements::CopySelected(ClipboardList(section, item));
    };
    CanvasLinks::PasteElement = [](ItemParentType section, ItemType item) {
        return ClipboardElements::PasteIntoSelected(ClipboardList(section, item));
    };
    CanvasLinks::ShowPickedItem = ShowPickedItem;
    CanvasLinks::OpenItemPicker = OpenItemPicker;
    CanvasLinks::OpenParametersWindow = OpenParametersWindow;
}

}  // namespace

void RegisterCreatorScene() {
    InstallCanvasLinks();
    HillCreatorManager::RegisterTemplates();
    VenueHooks& venue = VenueHooks::Current();
    venue.creatorBuilt = [](bool first_start) {
        SetUpCreatorAfterBuild(first_start);
        Telemetry::CreatorVenueBuilt();
    };
    venue.creatorBuildsAllHills = [] { return HillCreatorManager::ViewType != ViewTypeEnum::HILL; };
    venue.creatorBuildsTerrain = [] { return HillCreatorManager::ViewType == ViewTypeEnum::COMPLEX_TERRAIN; };
    TerrainMapGenerator::forestInCreator = [] {
        return HillCreatorManager::ViewType == ViewTypeEnum::COMPLEX_TERRAIN || HillCreatorManager::ArrangeMode();
    };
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
    if (GameObject* panel = GameObject::Find(CreatorCanvasNames::ShaperPanel, true)) ShaperPanel::Build(*panel);
    GameObject::Create(HillComplexManager::ObjectName)->AddComponent<HillComplexManager>();
}
