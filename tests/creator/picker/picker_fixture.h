// The object picker over the real catalogue of terrain objects, opened from a caller button that
// carries an item display, with the back key's "_Manager".
#pragma once

#include "creator/picker/item_picker_manager.h"
#include "creator/picker/multi_select_tool_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/scenes/manage_level.h"
#include "terrain/objects/terrain_objects_helper.h"
#include "tests/ui/ui_fixture.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/gestures_control.h"

#include <string>
#include <vector>

// Builds the caller that the picker tests open pickers from, and offers helpers that find pickers
// and tiles by walking the live scene. OpenFolders starts a chain on the catalogue's root folders
// and collects each choice in the picked list. The tile helpers take a picker and look under its
// container, so they work the same for the first and the nested one.
class PickerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        TerrainObjectsHelper::EnsureLoaded();
        UiNode canvas = UiNode::Canvas("CanvasTerrain", 10);
        caller = canvas.Button("HCItemPickerObjectPrefab_0", "").Size(300, 300);
        UiNode display = caller.Node("ItemPicker");
        // The display needs this component and the Frame below it with Icon and Name: a choice is
        // written into Name, where a test reads it.
        display.Object()->AddComponent<ItemPickerManager>();
        UiNode frame = display.Node("Frame");
        frame.Image("Icon");
        frame.Label("Name", "");
    }

    MultiSelectToolManager* OpenFolders(std::vector<std::string> current = {}) {
        MultiSelectToolManager::Getter getter;
        // With no current object the getter stays empty instead of returning an empty id. The id
        // is captured by copy, as the parameter is gone once this returns.
        if (!current.empty()) getter = [current] { return std::optional(current); };
        return MultiSelectToolManager::Open(caller, TerrainObjectsHelper::objFoldersRoot, getter,
                                            {[this](const MultiSelectItemData& item) { picked.push_back(item); }});
    }
    // A closed picker can still be found until its destruction is carried out, so those already
    // marked for it are left out.
    static std::vector<MultiSelectToolManager*> OpenPickers() {
        std::vector<MultiSelectToolManager*> open;
        for (auto* m : GameObject::FindObjectsOfType<MultiSelectToolManager>(true))
            if (!m->IsDestroyRequested()) open.push_back(m);
        return open;
    }
    // The open picker other than `first`.
    static MultiSelectToolManager* Nested(const MultiSelectToolManager* first) {
        // Takes the first other picker found, so the answer is definite only while two are open.
        for (MultiSelectToolManager* m : OpenPickers())
            if (m != first) return m;
        return nullptr;
    }
    static GameObject* Tile(MultiSelectToolManager* picker, int k) {
        GameObject* content = picker->GetGameObject().FindChild(MultiSelectToolManager::ContainerPath);
        // Null when the container has no child k.
        return content->transform.GetChild(k) ? &content->transform.GetChild(k)->Owner() : nullptr;
    }
    // The tile whose title reads `title`.
    static GameObject* TileNamed(MultiSelectToolManager* picker, const std::string& title) {
        GameObject* content = picker->GetGameObject().FindChild(MultiSelectToolManager::ContainerPath);
        // Every child must have a Data/Title with a text, as neither is checked. With equal titles
        // the first tile wins.
        for (Transform* t : content->transform.Children())
            if (t->Owner().FindChild("Data/Title")->GetComponent<Text>()->GetText() == title) return &t->Owner();
        return nullptr;
    }
    // Invokes the handler directly, without a pointer or a hit test, so a tile scrolled out of
    // sight can be clicked too. The tile must not be null.
    static void Click(GameObject* tile) { tile->FindChild("Button")->GetComponent<Button>()->onClick.Invoke(); }
    static bool Highlighted(GameObject* tile) {
        // The highlight is switched by the overlay's scale, not by its active flag; 1 means shown.
        return tile->FindChild("SelectOverlay")->transform.LocalScale().x == 1;
    }
    static int Order(MultiSelectToolManager* picker) { return picker->canvas_tr->GetComponent<Canvas>()->sortingOrder; }
    // A catalogue folder with objects in it.
    static const MultiSelectItemData& FolderWithObjects() {
        // At least two objects, because a test takes the second one.
        for (const MultiSelectItemData& folder : TerrainObjectsHelper::objFoldersRoot)
            if (folder.subfolder.size() >= 2) return folder;
        return TerrainObjectsHelper::objFoldersRoot.front();
    }

    // Empty until SetUp assigns the button, since a canvas can be made only once the base fixture
    // is up.
    UiNode caller{nullptr};
    std::vector<MultiSelectItemData> picked;
};
