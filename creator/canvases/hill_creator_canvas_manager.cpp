#include "creator/canvases/hill_creator_canvas_manager.h"

#include "creator/canvases/canvas_names.h"
#include "creator/controls/creator_cell_hooks.h"
#include "creator/controls/scroll_controller_params.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/grid/populate_grid.h"
#include "ui/layout/orientation.h"
#include "ui/pickers/section_picker_manager.h"

namespace {

struct TabBar {
    HCView view;
    SectionPickerType kind;
    int tabs;
};
constexpr TabBar TabBars[] = {{HCView::HILL_PARAMETERS, SectionPickerType::HILL_CREATOR_HILL_PARAMETERS, 8},
                              {HCView::COPLEX_PARAMETERS, SectionPickerType::HILL_CREATOR_COMPLEX_PARAMETERS, 4}};

// Which cover a switch property shows while it is off; -1 for a key that switches none.
int BlockerIndex(const PropertyKey& key) {
    switch (key.item) {
    case ItemType::BACKGROUND_COLOR_PRESET: return 0;
    case ItemType::COLUMN_1_QUANTITY: return 1;
    case ItemType::COLUMN_2_QUANTITY: return 2;
    case ItemType::FENCE_ENABLED:
        if (key.parent == ItemParentType::INRUN) return 3;
        if (key.parent == ItemParentType::SLOPE) return 4;
        return -1;
    case ItemType::SHAPE_SIDE_ENABLED: return 5;
    case ItemType::INDICATORS_ENABLED: return 6;
    case ItemType::STAIRS_ENABLED: return 7;
    default: return -1;
    }
}

// The pages of a canvas's tab bar, wherever the layout put the bar.
GameObject* SectionsOf(GameObject& canvas) {
    if (GameObject* direct = canvas.FindChild("Sections")) return direct;
    for (const auto& child : canvas.transform.Children())
        if (GameObject* found = SectionsOf(child->Owner())) return found;
    return nullptr;
}

}  // namespace

std::array<Ref<GameObject>*, HCViewCount> HillCreatorCanvasManager::Views() {
    return {&standardView,      &paramsView,  &testView,   &templateView, &simulationView,
            &ComplexParamsView, &ArrangeView, &ShaperView, &ErrorView};
}

GameObject* HillCreatorCanvasManager::CanvasOf(HCView view) const {
    return const_cast<HillCreatorCanvasManager*>(this)->Views()[static_cast<int>(view)]->Get();
}

void HillCreatorCanvasManager::Start() {
    FindCanvases();
    for (const TabBar& bar : TabBars) {
        GameObject* canvas = CanvasOf(bar.view);
        if (auto* picker = canvas ? canvas->GetComponentInChildren<SectionPickerManager>(true) : nullptr)
            picker->SetPickerType(bar.kind, bar.tabs);
    }
}

void HillCreatorCanvasManager::FindCanvases() {
    HCM = GetGameObject().GetComponent<CreatorController>();
    const auto views = Views();
    for (int i = 0; i < HCViewCount; ++i) *views[i] = GameObject::Find(CreatorCanvasNames::Canvases[i], true);
    ScrollParams.clear();
    GameObject* sections = paramsView ? SectionsOf(*paramsView) : nullptr;
    if (sections)
        for (ScrollControllerParams* list : sections->GetComponentsInChildren<ScrollControllerParams>(true))
            ScrollParams.emplace_back(list);
}

void HillCreatorCanvasManager::FindBlockers() {
    Blocker.clear();
    for (const char* name : CreatorCanvasNames::Blockers) Blocker.emplace_back(GameObject::Find(name, true));
}

void HillCreatorCanvasManager::CallItAwake() {
    FindCanvases();
    FindBlockers();
    WireInformationButtons();
    WireColorSwatches();
    WireScreenButtons();
    WireRandomizers();
    WireCopyPaste();
    WireNameFields();
    BuildObjectSlotList();
    WireHillCounter();
}

void HillCreatorCanvasManager::SwitchHillCreatorViewAll(bool isOn) {
    if (!standardView) FindCanvases();
    for (Ref<GameObject>* view : Views()) {
        GameObject* canvas = view->Get();
        if (!canvas) continue;
        canvas->SetActive(isOn);
        if (auto* c = canvas->GetComponent<Canvas>()) c->renderMode = RenderMode::SCREEN_SPACE_OVERLAY;
    }
}

void HillCreatorCanvasManager::SwitchHillCreatorView(HCView type) {
    SwitchHillCreatorViewAll(false);
    if (GameObject* canvas = CanvasOf(type)) canvas->SetActive(true);
    for (PopulateGrid* grid : GameObject::FindObjectsOfType<PopulateGrid>(true)) grid->allowInput = true;
}

void HillCreatorCanvasManager::MakeRoomForLiveView(float height) {
    // In landscape the lists stand beside the hill, which stays in view.
    if (Screen::Width() > Screen::Height()) return;
    GameObject* params = CanvasOf(HCView::HILL_PARAMETERS);
    GameObject* sections = params ? params->FindChild("Panel/Sections") : nullptr;
    auto* rect = sections ? sections->GetComponent<RectTransform>() : nullptr;
    if (!rect) return;
    if (!listsFoot) listsFoot = rect->OffsetMin().y;
    rect->SetOffsetMin({rect->OffsetMin().x, *listsFoot + height});
}

void HillCreatorCanvasManager::LoadTemplate() {
    SwitchHillCreatorViewAll(false);
    GameObject* canvas = CanvasOf(HCView::TEMPLATE);
    if (!canvas) return;
    canvas->SetActive(true);
    Orientation::CalculateAspectRatio();
    if (auto* grid = canvas->GetComponentInChildren<PopulateGrid>(true))
        grid->RefeshPopulate(PopulateGrid::PickerType::CREATOR_TEMPLATE);
}

void HillCreatorCanvasManager::Block(const PropertyKey& key, float value) {
    const int index = BlockerIndex(key);
    if (index < 0 || index >= static_cast<int>(Blocker.size())) return;
    if (GameObject* cover = Blocker[index].Get()) cover->transform.SetLocalScale(glm::vec3(value == 0 ? 1.0f : 0.0f));
}

void HillCreatorCanvasManager::AmITouchingAButton(bool value) {
    for (const Ref<ScrollControllerParams>& list : ScrollParams)
        if (list) list->SetTouchingButton(value);
}

void HillCreatorCanvasManager::StopScroll() {
    for (const Ref<ScrollControllerParams>& list : ScrollParams)
        if (list) list->StopScroll();
}

void HillCreatorCanvasManager::StartScroll() {
    for (const Ref<ScrollControllerParams>& list : ScrollParams)
        if (list) list->StartScroll();
}

void HillCreatorCanvasManager::RandomizePropertiesPass(HCMP::PropertiesSection section) {
    DialogManager* dialogs = DialogManager::Find();
    if (!dialogs) return;
    const Ref<HillCreatorCanvasManager> self(this);
    dialogs->ShowDialog(DialogType::CONFIRMATION, "RANDOMIZE " + HCMP::GetSectionName(section) + "?", {[self, section] {
                            if (!self || !self->HCM) return;
                            self->HCM->RandomizeProperties(HCMP::GetPropertiesSection(section));
                            if (section != HCMP::PropertiesSection::ALL && section != HCMP::PropertiesSection::ALL_LOOK)
                                return;
                            // The look of the whole hill changed: show it from the take-off.
                            if (auto* live = self->GetGameObject().GetComponent<CreatorCellsLiveView>())
                                live->ChangeCamera(HCMP::HCMProperty{}, PropertyKey{ItemParentType::HILL});
                        }},
                        true, 0);
}
