/*
 * Lays out the shaper panel, adds the shaper's components to the helper object, and answers the
 * three sheet buttons. Build makes the step and radius rows that MRMToolManager wires by child
 * position and button name. BuildTools registers PressSheetButton with Navigation, and that
 * handler sends each press on by the button's name. Saving and clearing both finish by entering
 * the shaper view again, so the terrain and sheet are rebuilt from the changed map.
 */
#include "creator/shaper/shaper_panel.h"

#include "creator/manager/creator_companions.h"
#include "creator/mouse/creator_mouse_input.h"
#include "creator/shaper/hc_shaper_manager.h"
#include "creator/shaper/mesh_runtime_manipulation.h"
#include "creator/shaper/mrm_tool_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "hill/venue/hill_opened.h"
#include "presentation/themes/theme_controller.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/navigation/button_listener.h"
#include "ui/navigation/navigation.h"

namespace {

constexpr float RowHeight = 140;
constexpr float Gap = 24;
// Three sheet buttons with their gaps fit a panel 800 wide.
constexpr float ButtonWidth = 240;
constexpr glm::vec4 CardColour{0.93f, 0.94f, 0.96f, 1};
constexpr glm::vec4 AccentColour{0.16f, 0.47f, 0.86f, 1};

CreatorController* Controller() { return CreatorFace<CreatorController>(); }

// Leaving and entering the view again rebuilds the venue with the new map and a fresh sheet.
void ReenterShaper() {
    if (CreatorController* controller = Controller()) controller->SwitchHillCreatorView(HCView::TERRAIN_SHAPER);
}

void ClearModification() {
    // The map is cleared and the sheet's offsets dropped before the view is entered again.
    // Otherwise the departing sheet would offer to save the very changes the player chose to
    // clear.
    if (HillOpened::current_complex) HillOpened::current_complex->terrain.ClearModifyingMap();
    MeshRuntimeManipulation::DropUnsaved();
    ReenterShaper();
}

UiNode Row(UiNode& panel, const char* name, const char* title, int index) {
    UiNode row = panel.Node(name)
                     .Anchors({0, 1}, {1, 1})
                     .Pivot({0.5f, 1})
                     .Position(0, -static_cast<float>(index) * (RowHeight + Gap))
                     .Size(0, RowHeight);
    // The first child holds the two step buttons, as the tool manager expects.
    UiNode buttons = row.Node("Buttons").Stretch();
    // MRMToolManager looks these buttons up as "Value-" and "Value+"; under another name a button
    // would get no listener.
    buttons.Button("Value-", "<b>-</b>", CardColour, 56).Anchor({0.38f, 0.5f}).Size(140, RowHeight);
    buttons.Button("Value+", "<b>+</b>", CardColour, 56).Anchor({0.92f, 0.5f}).Size(140, RowHeight);
    row.InputField("Field", "0", 40).Anchor({0.65f, 0.5f}).Size(260, RowHeight);
    row.Label("Title", title, 40, TextAnchor::MIDDLE_LEFT)
        .Anchors({0, 0}, {0.3f, 1})
        .Stretch(0, 0, 0, 0)
        .Color(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
    return row;
}

void SheetButton(UiNode& holder, const char* name, const char* label, glm::vec4 colour, float x) {
    UiNode button = holder.Button(name, label, colour, 40).Anchor({x, 0.5f}).Size(ButtonWidth, RowHeight);
    button.Object()->AddComponent<ButtonListener>();
}

}  // namespace

void ShaperPanel::Build(GameObject& panel) {
    UiNode root(&panel);
    // The order fixes the child positions: MRMToolManager takes child 0 as the step row and child
    // 1 as the radius row. Each row sits 164 below the last, its height of 140 plus the gap of 24.
    Row(root, "Step", "<b>STEP</b>", 0);
    Row(root, "Radius", "<b>RADIUS</b>", 1);
    UiNode tools = root.Node("Sheet")
                       .Anchors({0, 1}, {1, 1})
                       .Pivot({0.5f, 1})
                       .Position(0, -2 * (RowHeight + Gap))
                       .Size(0, RowHeight);
    // The names must match the strings PressSheetButton compares. On a panel 800 wide the anchors
    // put the centres at 136, 400 and 664, so buttons 240 wide stand 24 apart.
    SheetButton(tools, "ShowHideSheet", "<b>SHEET</b>", CardColour, 0.17f);
    SheetButton(tools, "DeleteTerrain", "<b>CLEAR</b>", CardColour, 0.5f);
    SheetButton(tools, "SaveTerrain", "<b>SAVE</b>", AccentColour, 0.83f);
    // Added last, when the rows its Start goes through are already there.
    panel.AddComponent<MRMToolManager>();
}

void ShaperPanel::BuildTools(GameObject& helper) {
    helper.AddComponent<HCShaperManager>();
    helper.AddComponent<MeshRuntimeManipulation>();
    helper.AddComponent<CreatorMouseInput>();
    Navigation::terrainSheetButton = PressSheetButton;
}

void ShaperPanel::PressSheetButton(std::string_view pressed) {
    if (pressed == "SaveTerrain") {
        // Saving comes first, so the new map is in the venue before the rebuild and the old sheet
        // has nothing unsaved to ask about.
        MeshRuntimeManipulation::SaveMod();
        ReenterShaper();
    } else if (pressed == "DeleteTerrain") {
        // Clearing waits for a yes, and without a dialog manager nothing is cleared.
        if (DialogManager* dialogs = DialogManager::Find())
            dialogs->ShowSimpleConfirmationDialog(ClearQuestion, true, {ClearModification});
    } else if (pressed == "ShowHideSheet") {
        MeshRuntimeManipulation::ShowHideSheet();
    }
}
