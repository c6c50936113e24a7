/*
 * Shows a catalogue as a grid of tiles, with one canvas for each folder level the player opens.
 * Open builds the canvas, Initialisation puts the picker on a stack copied from its parent's, and
 * Populate lays out the tiles. A click goes to OnItemSelected: a folder opens a nested picker with
 * the same caller, getter and callbacks, while an object runs the callbacks, updates the caller's
 * display and ends the tool after a delay. Closing goes through the stack, or from the back key
 * through CloseTopmost.
 */
#include "creator/picker/multi_select_tool_manager.h"

#include "creator/picker/item_picker_manager.h"
#include "creator/picker/picker_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"
#include "ui/layout/orientation.h"
#include "ui/navigation/back_key_steps.h"

#include <cmath>

namespace {

// A missing node or label is passed over, and without a colour the label keeps the one it has.
void SetLabel(GameObject& root, std::string_view path, const std::string& text, const glm::vec4* colour = nullptr) {
    GameObject* node = root.FindChild(path);
    Text* label = node ? node->GetComponent<Text>() : nullptr;
    if (!label) return;
    label->SetText(text);
    if (colour) label->SetColor(*colour);
}

void OnClick(GameObject& root, std::string_view path, std::function<void()> action) {
    GameObject* node = root.FindChild(path);
    if (Button* button = node ? node->GetComponent<Button>() : nullptr) button->onClick.AddListener(std::move(action));
}

// Used on the selection overlays, where scale stands for visibility: 1 shows the overlay and 0
// shrinks it to nothing.
void SetScale(GameObject* object, float scale) {
    if (object) object->transform.SetLocalScale(glm::vec3(scale));
}

// Compared part by part over the parts both ids have: a folder matches every object inside it.
bool SameOver(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // {"trees"} against {"trees", "oak"} compares one part and matches; {"trees", "fir"} against
    // {"trees", "oak"} fails on the second. An empty id has nothing to compare and matches
    // everything.
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

}  // namespace

// The theme colours are read once here, and later pickers reuse them until Reset clears the flag.
void MultiSelectToolManager::InitCheck() {
    if (templatesLoaded) return;
    PickerTemplates::Register();
    InstallBackKeyStep();
    textColor = ColorsLibrary::FromPacked(ThemeController::GetTextColor());
    bckColor = ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor());
    templatesLoaded = true;
}

MultiSelectToolManager* MultiSelectToolManager::Open(GameObject* _caller, const Items& obj, Getter getter,
                                                     std::vector<Callback> _callbacks, const Stack* _stack) {
    // Copies the list into shared ownership, since the tiles point into it for as long as the
    // picker is open.
    return Open(_caller, std::make_shared<const Items>(obj), std::move(getter), std::move(_callbacks), _stack);
}

MultiSelectToolManager* MultiSelectToolManager::Open(GameObject* _caller, std::shared_ptr<const Items> obj,
                                                     Getter getter, std::vector<Callback> _callbacks,
                                                     const Stack* _stack) {
    InitCheck();
    GameObject* canvas = Templates::Instantiate(PickerTemplates::CanvasTemplate);
    GameObject* tool = canvas ? Templates::Instantiate(PickerTemplates::ToolTemplate, canvas) : nullptr;
    // Null tells the caller that the canvas or the tool could not be made from its template.
    if (!tool) return nullptr;
    auto* manager = tool->AddComponent<MultiSelectToolManager>();
    // Must come before Populate, which compares each tile with the current selection read here.
    manager->Initialisation(_caller, std::move(getter), std::move(_callbacks), _stack, canvas);
    manager->Populate(std::move(obj));
    tool->transform.SetLocalScale(glm::vec3(1));
    if (auto* rect = tool->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, -50});
    if (auto* scaler = canvas->GetComponent<CanvasScaler>()) Orientation::SetMyAspectRatio(*scaler);
    return manager;
}

void MultiSelectToolManager::Initialisation(GameObject* _caller, Getter getter, std::vector<Callback> _callbacks,
                                            const Stack* _stack, GameObject* _canvas) {
    // A copy of the parent's stack with this picker added last, so the last entry is always the
    // picker itself and the earlier ones are the folders above it.
    manager_stack = _stack ? *_stack : Stack{};
    manager_stack.emplace_back(this);
    canvas_tr = _canvas;
    caller = _caller;
    callbacks = std::move(_callbacks);
    // Deeper pickers draw on top: the first has a stack of one and gets baseSortOrder + 1, a
    // folder opened from it gets baseSortOrder + 2.
    if (Canvas* canvas = _canvas ? _canvas->GetComponent<Canvas>() : nullptr)
        canvas->sortingOrder = baseSortOrder + static_cast<int>(manager_stack.size());
    cvGet = std::move(getter);
    if (cvGet)
        if (std::optional<std::vector<std::string>> current = cvGet()) {
            // The getter gives only an id, so the other fields stay at their defaults. The id is
            // enough to find the tile to mark.
            current_selection_data = MultiSelectItemData{};
            current_selection_data->id = std::move(*current);
        }
}

void MultiSelectToolManager::Populate(std::shared_ptr<const Items> objects) {
    // Held before any tile is built, because each tile keeps a plain pointer into this list.
    items = std::move(objects);
    GameObject& self = GetGameObject();
    self.transform.SetPosition(glm::vec3(0));
    self.transform.SetLocalScale(glm::vec3(1));
    SetLabel(self, "All/Title", Title, &textColor);
    SetLabel(self, "All/Subtitle", "", &textColor);
    // A weak reference, so a click that arrives after the picker is gone does nothing.
    const Ref<MultiSelectToolManager> me(this);
    for (const char* path : {"All/BackBtn", "All/BackOverlay"})
        OnClick(self, path, [me] {
            if (me) me->DestroyTool(false);
        });
    if (GameObject* container = self.FindChild(ContainerPath))
        for (Transform* tile : container->transform.Children()) Destroy(&tile->Owner());
    // Tiles already in the container were removed above; counting from 0 puts the first new one in
    // the top left corner.
    items_counter = 0;
    for (const MultiSelectItemData& item : *items) PopulateItem(item);
}

void MultiSelectToolManager::PopulateItem(const MultiSelectItemData& obj) {
    GameObject* container = GetGameObject().FindChild(ContainerPath);
    GameObject* tile = container ? Templates::Instantiate(PickerTemplates::ItemTemplate, container) : nullptr;
    if (!tile) return;
    if (GameObject* picture = tile->FindChild("Data/Image"))
        if (auto* image = picture->GetComponent<UiImage>()) ShowItemIcon(*image, obj);
    SetLabel(*tile, "Data/Title", obj.name, &textColor);
    // A long folder name shrinks onto one line rather than run into the identifier below.
    if (GameObject* title = tile->FindChild("Data/Title"))
        if (auto* label = title->GetComponent<Text>()) label->FitOnOneLine(TitleWidth, TitleSmallestFont);
    SetLabel(*tile, "Data/Subtitle", obj.id.empty() ? "NULL" : obj.GetID(), &textColor);
    SetLabel(*tile, "Details/Date", "DD");
    SetLabel(*tile, "Details/Desc", "DD");
    // The tile keeps its item by place in the shared list, which outlives the picker's tiles.
    const Ref<MultiSelectToolManager> me(this);
    const Ref<GameObject> tileRef(tile);
    const MultiSelectItemData* item = &obj;
    OnClick(*tile, "Button", [me, tileRef, item] {
        if (me) me->OnItemSelected(tileRef.Get(), *item);
    });

    // The place in the list gives column and row. If a row held 4 tiles, k = 6 would land in
    // column 2 of row 1: two spans right and one span down, y being negative downwards.
    const int k = items_counter++;
    const float span = PickerTemplates::TileSide * TileScale;
    const glm::vec3 position{static_cast<float>(k % ItemsInSingleRow) * span,
                             -std::trunc(static_cast<float>(k / ItemsInSingleRow)) * span, 0};
    tile->transform.SetLocalScale(glm::vec3(TileScale));
    if (auto* rect = tile->GetComponent<RectTransform>()) {
        // Anchor and pivot both sit at the top left, so the position counts from the container's
        // corner to the tile's corner.
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
    }
    tile->transform.SetLocalPosition(position);
    // Set again for every tile, so the last and lowest row decides the scroll height. The position
    // is that row's top edge, so room for the row itself comes from ContainerMargin.
    if (auto* content = container->GetComponent<RectTransform>())
        content->SetSizeDelta({ContainerWidth, std::abs(position.y) + ContainerMargin});

    // A folder on the way to the current object is marked too, since SameOver compares only the
    // parts both ids have.
    if (current_selection_data && SameOver(obj.id, current_selection_data->id)) {
        current_selection_go = tile;
        SetScale(tile->FindChild("SelectOverlay"), 1);
    }
}

void MultiSelectToolManager::OnItemSelected(GameObject* item_go, const MultiSelectItemData& obj) {
    // The old mark is cleared before the new one is set, so clicking the marked tile again leaves
    // it marked.
    if (GameObject* previous = current_selection_go.Get()) SetScale(previous->FindChild("SelectOverlay"), 0);
    current_selection_go = item_go;
    if (item_go) SetScale(item_go->FindChild("SelectOverlay"), 1);
    current_selection_data = obj;
    // A folder is not a choice: no callback runs and this picker stays open beneath the nested
    // one, which gets this stack to build its own on.
    if (!obj.subfolder.empty()) {
        Open(caller.Get(), SubList(obj), cvGet, callbacks, &manager_stack);
        return;
    }
    for (const Callback& callback : callbacks)
        if (callback) callback(obj);
    SetPickedType(*current_selection_data);
    const Ref<MultiSelectToolManager> me(this);
    // The picker can be closed during the delay, so the reference is checked again when the call
    // comes.
    Invoke(EndToolCall, EndToolDelay, [me] {
        if (me) me->EndTool();
    });
}

// Searches both ways from the caller, below it and then up through it and its parents, because the
// display may sit on either side of the button.
void MultiSelectToolManager::SetPickedType(const MultiSelectItemData& it) {
    GameObject* at = caller.Get();
    if (!at) return;
    for (ItemPickerManager* display : at->GetComponentsInChildren<ItemPickerManager>(true)) display->SetPickedType(it);
    for (GameObject* o = at; o; o = o->Parent())
        if (auto* display = o->GetComponent<ItemPickerManager>()) display->SetPickedType(it);
}

void MultiSelectToolManager::DestroyTool(bool closewholetool) {
    // Initialisation adds the picker to the end of its own stack, so the last index is this one.
    // With closewholetool the loop goes on down to the first picker; it meets the last one again,
    // and DestroyManager passes over it as already requested.
    const int last = static_cast<int>(manager_stack.size()) - 1;
    DestroyManager(last);
    if (closewholetool)
        for (int i = last; i >= 0; --i) DestroyManager(i);
}

// Destroys the canvas rather than the manager, and the tool goes with it as the canvas's child.
// Indices out of range and pickers already gone or going are ignored.
void MultiSelectToolManager::DestroyManager(int index) {
    if (index < 0 || index >= static_cast<int>(manager_stack.size())) return;
    MultiSelectToolManager* manager = manager_stack[index].Get();
    if (!manager || manager->IsDestroyRequested()) return;
    GameObject* canvas = manager->canvas_tr.Get();
    if (!canvas || canvas->IsDestroyRequested()) return;
    Destroy(canvas);
}

// A tile's item lives in the shared list, and its sub-list is shared from there; an item handed in
// from elsewhere gets a list of its own.
std::shared_ptr<const MultiSelectToolManager::Items> MultiSelectToolManager::SubList(
    const MultiSelectItemData& obj) const {
    // Tests by address, not by content: an equal item that lives elsewhere is not in the list.
    const bool inList = items && !items->empty() && &obj >= items->data() && &obj < items->data() + items->size();
    // This shared pointer points at the subfolder but owns the whole list. Nothing is copied, and
    // the list lives on while a nested picker uses it, even if its parent is gone.
    if (inList) return std::shared_ptr<const Items>(items, &obj.subfolder);
    return std::make_shared<const Items>(obj.subfolder);
}

// A picker whose canvas is gone counts as 0.
int MultiSelectToolManager::SortingOrder() const {
    const Canvas* canvas = canvas_tr ? canvas_tr->GetComponent<Canvas>() : nullptr;
    return canvas ? canvas->sortingOrder : 0;
}

// Finds the open picker with the highest sorting order, which is the deepest folder, and closes
// that one alone. False means that no picker was open.
bool MultiSelectToolManager::CloseTopmost() {
    MultiSelectToolManager* top = nullptr;
    for (MultiSelectToolManager* manager : GameObject::FindObjectsOfType<MultiSelectToolManager>(true)) {
        // Pickers already on their way out are passed over, so a second call before they are gone
        // reaches the one beneath.
        if (manager->IsDestroyRequested() || !manager->canvas_tr || manager->canvas_tr->IsDestroyRequested()) continue;
        if (!top || manager->SortingOrder() > top->SortingOrder()) top = manager;
    }
    if (!top) return false;
    top->DestroyTool(false);
    return true;
}

void MultiSelectToolManager::InstallBackKeyStep() { BackKeySteps::closeTool = &MultiSelectToolManager::CloseTopmost; }

// Clears the flag so that the next Open registers the templates and reads the theme again. Pickers
// already open and the back key step are left alone.
void MultiSelectToolManager::Reset() {
    templatesLoaded = false;
    textColor = glm::vec4(1);
    bckColor = glm::vec4(0, 0, 0, 1);
}
