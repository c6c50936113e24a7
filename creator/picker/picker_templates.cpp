/*
 * Builds the picker's four prefabs in code and registers each under its template path. Register
 * pairs paths with builder functions; a builder makes a root node, hangs named children on it and
 * returns the root object. Node names and nesting are a contract with the picker, which finds its
 * tile container through a path of names. Colours are read from the theme while a builder runs, so
 * an object keeps the theme it was built under.
 */
#include "creator/picker/picker_templates.h"

#include "engine/core/templates.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

namespace PickerTemplates {
namespace {

// The same 1040 as the picker's ContainerWidth. The two constants are separate, so a change to one
// needs the other.
constexpr float ContentWidth = 1040;

// Takes and returns the node so that it can wrap a label in the middle of a layout chain. The node
// must carry a Text.
UiNode Bold(UiNode label) {
    label.Get<Text>()->font = Font::Bold();
    return label;
}

void NoHits(UiNode node) { node.Get<Graphic>()->raycastTarget = false; }

// A template's root, under `parent` when there is one.
UiNode Root(GameObject* parent, std::string name) {
    GameObject* root = GameObject::Create(std::move(name), parent);
    root->AddComponent<RectTransform>();
    return UiNode(root);
}

GameObject* BuildCanvas(GameObject* parent) { return UiNode::Canvas("CanvasGeneric", 0, parent); }

GameObject* BuildTool(GameObject* parent) {
    UiNode tool = Root(parent, "MultiSelectTool").Stretch();
    // "All", "Scroll" and "Scroll View" below are steps of the picker's ContainerPath; renaming or
    // re-nesting one breaks that lookup.
    UiNode all = tool.Node("All").Stretch();
    all.Button("BackOverlay", "", glm::vec4(0, 0, 0, 0.6f)).Stretch();
    const glm::vec4 panelColour = ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor());
    all.Image("Panel", panelColour).Stretch(10, 48, 10, 150);
    // The width is the parent's less 400, so 200 stays free on each side. The back button ends at
    // 58 + 140 = 198 from the left and just clears the title.
    Bold(all.Label("Title", "", 64)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -180).Size(-400, 90);
    all.Label("Subtitle", "", 40).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -270).Size(-400, 60);
    UiNode back = all.Button("BackBtn", "<", ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()), 72);
    back.Anchor({0, 1}).Pivot({0, 1}).Position(58, -170).Size(140, 140);
    UiNode scroll = all.Node("Scroll").Stretch(20, 68, 20, 350);
    // A free grid: the picker places its tiles itself, so the content gets no list layout.
    UiNode view = scroll.ScrollView("Scroll View", true, true).Stretch();
    view.Get<ScrollRect>()->horizontal = false;
    // Tiles are placed from the content's top-left corner; the content sits centred.
    view.Find("Viewport/Content")
        .Anchors({0.5f, 1}, {0.5f, 1})
        .Pivot({0, 1})
        .Position(-ContentWidth / 2, 0)
        .Size(ContentWidth, 0);
    return tool.Object();
}

GameObject* BuildItem(GameObject* parent) {
    UiNode item = Root(parent, "ItemMultiSelect").Size(TileSide, TileSide);
    const glm::vec4 card = ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor());
    // The background is no hit target, so presses go to the tile's button.
    NoHits(item.Image("Background", card).Stretch(20, 20, 20, 20));
    UiNode data = item.Node("Data").Stretch(40, 40, 40, 40);
    // The identifier line is a folder path: up to four lines under the title.
    NoHits(data.Image("Image").Anchor({0.5f, 1}).Pivot({0.5f, 1}).Position(0, 0).Size(300, 300));
    // The rows fill the data area exactly: it is 850 - 2 * 40 = 770 high, the title covers 305 to
    // 415 from the top, and the subtitle runs from 415 to 415 + 355 = 770.
    Bold(data.Label("Title", "", 96)).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Position(0, -305).Size(0, 110);
    data.Label("Subtitle", "", 80, TextAnchor::UPPER_CENTER)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Position(0, -415)
        .Size(0, 355);
    // The picker writes a date and a description line, which the catalogue has none of.
    UiNode details = item.Node("Details").Stretch().Scale(0);
    details.Label("Date", "", 80);
    details.Label("Desc", "", 80);
    // Fully transparent and added after the picture and labels, so it lies over them and takes the
    // press for the whole tile. The overlay that follows is drawn above it and therefore must not
    // take hits.
    item.Button("Button", "", glm::vec4(0)).Stretch();
    const glm::vec4 accent = ColorsLibrary::FromPacked(ColorsLibrary::green);
    NoHits(item.Image("SelectOverlay", {accent.r, accent.g, accent.b, 0.35f}).Stretch(20, 20, 20, 20).Scale(0));
    return item.Object();
}

GameObject* BuildEmpty(GameObject* parent) {
    UiNode empty = Root(parent, "EmptyTxt");
    empty.Object()->AddComponent<Text>();
    return empty.Object();
}

}  // namespace

void Register() {
    const std::pair<const char*, Templates::Builder> all[] = {{CanvasTemplate, BuildCanvas},
                                                              {ToolTemplate, BuildTool},
                                                              {ItemTemplate, BuildItem},
                                                              {EmptyTemplate, BuildEmpty}};
    // A path that is already taken keeps its builder, so calling this again changes nothing.
    for (const auto& [path, builder] : all)
        if (!Templates::Has(path)) Templates::Register(path, builder);
}

}  // namespace PickerTemplates
