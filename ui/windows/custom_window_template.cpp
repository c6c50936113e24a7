/*
 * Builds the window templates in code and registers them under the paths the managers instantiate.
 * Each window starts from Frame, which makes the root, canvas, card and header; the builder then
 * adds its own content under "All", and Finish attaches the manager and returns the root. The
 * managers find parts later by name or child position, so node names and the order of creation are
 * part of the contract. Parts that only some uses need start at scale 0 and are scaled up by the
 * manager.
 */
#include "ui/windows/custom_window_template.h"

#include "engine/core/templates.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"
#include "ui/buttons/input_field_manager.h"
#include "ui/windows/custom_window_empty_clean_manager.h"
#include "ui/windows/custom_window_empty_manager.h"
#include "ui/windows/custom_window_manager.h"

#include <string>

namespace {

constexpr float Border = 4;
constexpr float CloseSize = 120;
constexpr float Inset = 24;
constexpr float TitleSize = 56;
constexpr float SubtitleSize = 38;
// Below the title and subtitle, where the content starts.
constexpr float HeaderHeight = 230;

// Fades the window out while shrinking it to 92 percent. Both tracks take their length from
// RemovalDelay, so changing that one constant keeps them in step.
UiAnimationState Hide() {
    const float length = CustomWindow::RemovalDelay;
    UiAnimationState state{CustomWindow::HideState, length, false, {}};
    state.tracks.push_back({"", UiAnimatedProperty::ALPHA, {{0, {1, 0, 0}}, {length, {0, 0, 0}}}});
    state.tracks.push_back({"", UiAnimatedProperty::SCALE, {{0, {1, 1, 1}}, {length, {0.92f, 0.92f, 1}}}});
    return state;
}

glm::vec4 Theme(uint32_t packed) { return ColorsLibrary::FromPacked(packed); }

// The root, its canvas and the window node with "All" and the four frame parts and the title, in
// the order the fixed-kind window counts them.
UiNode Frame(GameObject* parent, const char* name, glm::vec2 size) {
    GameObject* root = GameObject::Create(std::string(name) + "(Clone)", parent);
    root->SetTag(CustomWindow::WindowTag);
    UiNode canvas = UiNode::Canvas("Canvas", 29990, root);
    UiNode window = canvas.Node("Window").Size(size.x, size.y);
    auto* animator = window.Object()->AddComponent<UiAnimator>();
    animator->AddState(Hide());
    UiNode all = window.Node("All").Stretch();
    // Created first so that it lies behind the card, and made far larger than the card so that it
    // catches taps anywhere around it. IgnoreTheming keeps its dimming colour.
    all.Button("CloseOverlay", "", glm::vec4(0, 0, 0, 0.6f)).Size(30000, 30000).Object()->AddComponent<IgnoreTheming>();
    // The negative margins make this image 4 units larger than the card on each side, 1048 by 1708
    // for a 1040 by 1700 window; the background drawn over it leaves just that rim visible as a
    // border.
    all.Image("Frame", Theme(ThemeController::GetTextColor())).Stretch(-Border, -Border, -Border, -Border);
    all.Image("Background", Theme(ThemeController::GetBackgroundColor())).Stretch();
    UiNode close = all.Button("CloseButton", "\u2715", Theme(ThemeController::GetSecondaryColor()), 56)
                       .Anchor({1, 1})
                       .Pivot({1, 1})
                       .Position(-Inset, -Inset)
                       .Size(CloseSize, CloseSize);
    close.Find("Text").Color(Theme(ThemeController::GetTextColor()));
    // The width is the card's less 168 on each side: the button's 120, its 24 inset and another 24
    // of gap. On a 1040 card that leaves 704, and taking it from both sides keeps the title
    // centred.
    UiNode title = all.Label("Title", "", TitleSize)
                       .Anchors({0, 1}, {1, 1})
                       .Pivot({0.5f, 1})
                       .Position(0, -Inset - 12)
                       .Size(-2 * (CloseSize + 2 * Inset), 96);
    title.Get<Text>()->font = Font::Bold();
    // Starts 144 below the top edge and is 80 high, so it ends at 224, just inside HeaderHeight.
    // Enlarging either label means raising that constant too.
    all.Label("Subtitle", "", SubtitleSize)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Position(0, -Inset - 120)
        .Size(-2 * (CloseSize + 2 * Inset), 80);
    return window;
}

// A scroll view whose viewport holds "ContentBelow" and, in it, the content holder the callers fill.
void ScrollArea(UiNode all) {
    UiNode scroll = all.ScrollView("Scroll View", true, true).Stretch(Inset, Inset, Inset, HeaderHeight);
    scroll.Get<ScrollRect>()->horizontal = false;
    // Looked up under its original name before being renamed. The new name is the one ContentPath
    // spells out, so the two must change together.
    UiNode below = scroll.Find("Viewport/Content");
    below.Object()->SetName("ContentBelow");
    below.Size(0, 0);
    // Anchored and pivoted at the top centre, so content of any height grows downwards from the
    // header.
    below.Node("Content").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Position(0, 0);
}

// The manager goes on the "Window" node, while the returned object is found by climbing to the one
// without a parent. Openers must therefore search the root's children for the manager.
template <typename Manager>
GameObject* Finish(UiNode window) {
    window.Object()->AddComponent<Manager>();
    GameObject* root = window.Object();
    while (root->Parent()) root = root->Parent();
    return root;
}

}  // namespace

GameObject* BuildCleanWindowTemplate(GameObject* parent) {
    UiNode window =
        Frame(parent, CustomWindowEmptyCleanManager::TemplatePath, CustomWindowEmptyCleanManager::DefaultSize);
    ScrollArea(window.Find("All"));
    return Finish<CustomWindowEmptyCleanManager>(window);
}

GameObject* BuildEmptyWindowTemplate(GameObject* parent) {
    UiNode window = Frame(parent, CustomWindowEmptyManager::TemplatePath, CustomWindowEmptyManager::WindowSize);
    UiNode all = window.Find("All");
    // Its bottom edge is pinned 24 above the card's top, so this title sits outside the card.
    all.Label("TitleAbove", "", TitleSize).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 0}).Position(0, 24).Size(0, 96);
    // Stays invisible until SetReadOnlyMode scales it to 1.
    all.Label("ReadOnlySubTitle", "READ ONLY", SubtitleSize).Anchor({0.5f, 1}).Position(0, -180).Size(900, 60).Scale(0);
    all.Node("Content").Stretch();
    return Finish<CustomWindowEmptyManager>(window);
}

// Placed by its bottom edge, so that at the window's 1.35 scale it sits below the close button.
GameObject* BuildNameFieldTemplate(GameObject* parent) {
    UiNode holder(GameObject::Create("InputField", parent));
    holder.Object()->AddComponent<RectTransform>();
    holder.Pivot({0.5f, 0}).Size(640, 70);
    UiNode field = holder.InputField("Field", CustomWindowEmptyManager::NameHint, 40).Stretch();
    // A white field in both themes: its own dark ink stays.
    for (const char* label : {"Text Area/Text", "Text Area/Placeholder"})
        field.Find(label).Object()->AddComponent<IgnoreTheming>();
    holder.Object()->AddComponent<InputFieldManager>();
    return holder;
}

GameObject* BuildFixedWindowTemplate(GameObject* parent) {
    // The height of 1200 is that of the profile kind, the default; SetWindowType lowers it to 900
    // for the others.
    UiNode window = Frame(parent, CustomWindowManager::TemplatePath, {1040, 1200});
    UiNode all = window.Find("All");
    all.Image("Image", glm::vec4(1)).Size(1300, 1100).Position(0, -60).Scale(0);
    // Scaled up 4.8 times by its window kind, so it is authored at a fifth of its shown size.
    UiNode picker = all.ColorPicker(CustomWindowManager::PickerName).Size(140, 108).Position(0, -30).Scale(0);
    // These sizes are multiplied by 4.8 as well: the 6-unit handle shows at 28.8. The square and
    // the hue bar take 112 + 20 of the 140 width, leaving 8 between them.
    picker.Find("SaturationValue").Size(112, 0).Find("Handle").Size(6, 6);
    picker.Find("Hue").Size(20, 0).Find("Handle").Size(24, 3);
    all.Label("CircleAnimationv2", "", 40).Size(120, 120);
    return Finish<CustomWindowManager>(window);
}

// Has to run before any of these windows is opened, since the managers ask for them by path.
void RegisterWindowTemplates() {
    Templates::Register(CustomWindowEmptyCleanManager::TemplatePath, BuildCleanWindowTemplate);
    Templates::Register(CustomWindowEmptyManager::TemplatePath, BuildEmptyWindowTemplate);
    Templates::Register(CustomWindowManager::TemplatePath, BuildFixedWindowTemplate);
    Templates::Register(CustomWindowEmptyManager::NameFieldTemplate, BuildNameFieldTemplate);
}
