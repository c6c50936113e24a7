/*
 * Creates the settings canvas and the three row templates in code. Register ties the builders to
 * the paths SettingsScreen instantiates, so it has to run before that component wakes, and the
 * canvas has to exist by then too. BuildCanvas lays out the header, three scrolling sections and
 * the tab bar; the sections start empty and are found again through SectionPath and ScrollName.
 * Painted leaves a SettingsPaint on a node, which is what lets a theme change reach it later.
 */
#include "ui/settings/settings_templates.h"

#include "engine/core/templates.h"
#include "engine/platform/screen.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/ui_node.h"
#include "presentation/themes/require_theming.h"
#include "ui/navigation/button_listener.h"
#include "ui/pickers/section_picker_manager.h"
#include "ui/pickers/tab_look.h"
#include "ui/settings/settings_paint.h"
#include "ui/settings/settings_screen.h"
#include "ui/widgets/switch_text.h"

#include <string>

namespace SettingsTemplates {
namespace {

using Role = SettingsPaint::Role;

// Sizes are in canvas units, laid out for a width of 1080 in portrait and 1920 in landscape.
constexpr float Margin = 48;
constexpr float HeaderHeight = 140;
constexpr float TabBarHeight = 150;
constexpr float Gap = 24;
constexpr float Inset = 32;
constexpr float StepButton = 120;
constexpr float ValueWidth = 300;
constexpr float SwitchWidth = 240;
// Rows never grow wider than this, so that a landscape screen keeps title and value together.
constexpr float MaxRowsWidth = 1240;
constexpr float TabColumnWidth = 420;

// Colours the node at once and records the role for later repaints. A switch role starts in its
// off colours here, until Paint reads its setting.
UiNode Painted(UiNode node, Role role) {
    node.Object()->AddComponent<SettingsPaint>()->role = role;
    node.Color(SettingsPaint::ColorOf(role));
    return node;
}

// Spans the parent's width and hangs from its top edge, so the negative y that ModifyTransform
// sets counts downwards from the top of the content.
UiNode Row(GameObject* parent, const char* name) {
    UiNode row = Painted(UiNode(parent).Image(name), Role::CARD);
    return row.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, RowHeight);
}

// `right` is the room the control takes at the right edge. A stepper passes 540 + 16, and with the
// gap its title ends 580 units before the edge.
void Title(UiNode row, float right) {
    UiNode title = row.Label("Text", "", 38, TextAnchor::MIDDLE_LEFT).Stretch(Inset, 0, right + Gap, 0);
    Painted(title, Role::TEXT);
}

// One point serves as anchor and pivot, which sets the button flush against that side of the
// control.
UiNode StepButtonAt(UiNode control, const char* name, const char* arrow, glm::vec2 anchor) {
    UiNode button = Painted(control.Button(name, arrow, glm::vec4(1), 48), Role::FIELD);
    button.Anchor(anchor).Pivot(anchor).Size(StepButton, StepButton - 10);
    Painted(button.Find("Text"), Role::TEXT);
    return button;
}

GameObject* BuildStepper(GameObject* parent) {
    UiNode row = Row(parent, "SettingsGeneric");
    const float width = 2 * StepButton + ValueWidth;
    // Added before the title, because the screen takes the row's first child as its control.
    UiNode control = row.Node("Control").Anchor({1, 0.5f}).Pivot({1, 0.5f}).Size(width, RowHeight);
    control.Position(-Inset / 2, 0);
    // The value label comes first, so that the row's value label finds it before the arrows.
    Painted(control.Label("Value", "", 34).Stretch(StepButton, 0, StepButton, 0), Role::TEXT);
    // Up has to come before Down: the screen binds the buttons by their order, not by their names.
    StepButtonAt(control, "Up", "\u25B6", {1, 0.5f});
    StepButtonAt(control, "Down", "\u25C0", {0, 0.5f});
    control.Object()->AddComponent<SwitchText>();
    Title(row, width + Inset / 2);
    return row.Object();
}

// Starts at 0.9 of full size, overshoots to 1.04 at 60 % of the length (0.108 of 0.18) and ends at
// exactly 1, so the toggle is left at its normal size.
UiAnimationState SwitchPulse() {
    constexpr float Length = 0.18f;
    UiAnimationState state{SettingsScreen::SwitchAnim, Length, false, {}};
    state.tracks.push_back({"",
                            UiAnimatedProperty::SCALE,
                            {{0, {0.9f, 0.9f, 1}}, {Length * 0.6f, {1.04f, 1.04f, 1}}, {Length, {1, 1, 1}}}});
    return state;
}

GameObject* BuildSwitch(GameObject* parent) {
    UiNode row = Row(parent, "SettingsGenericSwitch");
    UiNode toggle = Painted(row.Image("Switch"), Role::SWITCH).Anchor({1, 0.5f}).Pivot({1, 0.5f});
    toggle.Size(SwitchWidth, RowHeight - 10).Position(-Inset / 2, 0);
    toggle.Object()->AddComponent<Button>();
    toggle.Object()->AddComponent<UiAnimator>()->AddState(SwitchPulse());
    Painted(toggle.Label("Value", "", 38).Stretch(), Role::SWITCH_TEXT).Get<Text>()->font = Font::Bold();
    toggle.Object()->AddComponent<SwitchText>();
    Title(row, SwitchWidth + Inset / 2);
    return row.Object();
}

GameObject* BuildSeparator(GameObject* parent) {
    // A plain node in place of Row gives the same geometry without a card, so the heading stands
    // directly on the backdrop.
    UiNode row = UiNode(parent).Node("SettingsSeparator").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1});
    row.Size(0, RowHeight);
    UiNode title = Painted(row.Label("Text", "", 40), Role::TEXT).Stretch(Inset, 0, Inset, 0);
    title.Get<Text>()->font = Font::Bold();
    return row.Object();
}

}  // namespace

// Unlike the templates, this builds straight into the given parent and leaves the row at no
// particular slot; the caller positions it.
GameObject* BuildButtonRow(GameObject* parent, const char* name, const char* label) {
    UiNode row = Row(parent, name);
    row.Object()->AddComponent<Button>();
    row.Object()->AddComponent<ButtonListener>();
    Painted(row.Label("Text", std::string("<b>") + label + "</b>", 40), Role::TEXT).Stretch(Inset, 0, Inset, 0);
    return row.Object();
}

namespace {

void Header(UiNode canvas) {
    // With the anchors stretched, the size is relative to the parent: -96 on a 1080 wide canvas
    // leaves 984.
    UiNode header = canvas.Node("Header").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-2 * Margin, HeaderHeight);
    header.Position(0, -Margin);
    UiNode back = Painted(header.Button("BackButton", "<b>BACK</b>", glm::vec4(1), 40), Role::CARD);
    back.Anchor({0, 0.5f}).Pivot({0, 0.5f}).Size(240, 120);
    Painted(back.Find("Text"), Role::TEXT);
    back.Object()->AddComponent<ButtonListener>();
    UiNode title = Painted(header.Label("Title", "SETTINGS", 64), Role::TEXT).Size(600, HeaderHeight);
    title.Get<Text>()->font = Font::Bold();
}

void Section(UiNode sections, int section, float rowsWidth) {
    // Skips the nine characters of "Sections/", leaving "SECTION (0)" for the node's own name,
    // since its parent already is the "Sections" node. The pointer stays valid because it points
    // into a literal.
    UiNode page = sections.Node(SectionPath(section) + std::string("Sections/").size()).Stretch();
    UiNode scroll = page.ScrollView(ScrollName, true, true).Anchors({0.5f, 0}, {0.5f, 1}).Pivot({0.5f, 0.5f});
    scroll.Size(rowsWidth, 0);
    scroll.Get<ScrollRect>()->horizontal = false;
    // Rows are placed one by one by the screen, so the content only needs its height set.
    UiNode content = scroll.Find("Viewport/Content").Size(0, 0);
    // SetListeners looks for the content under this name. The rename must follow the Find above,
    // which still uses the old one.
    content.Object()->SetName(ScrollName);
}

// Along the bottom in portrait, within the thumb's reach; a column on the left in landscape, so
// that the rows get the screen's whole height.
void TabBar(UiNode canvas, float width, bool landscape) {
    // In portrait three tabs and two gaps share the width inside the margins: (1080 - 96 - 48) / 3
    // = 312 each.
    const glm::vec2 tab = landscape ? glm::vec2(TabColumnWidth, TabBarHeight)
                                    : glm::vec2((width - 2 * Margin - 2 * Gap) / 3, TabBarHeight);
    UiNode bar = TabLook::BuildBar(canvas, {"GENERAL", "ADVANCED", "MORE"}, tab, Gap,
                                   SettingsPaint::ColorOf(Role::CARD), SettingsPaint::ColorOf(Role::TEXT), landscape);
    if (landscape)
        bar.Anchor({0, 1}).Pivot({0, 1}).Position(Margin, -(Margin + HeaderHeight + Gap));
    else
        bar.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-2 * Margin, TabBarHeight).Position(0, Margin);
    // BuildBar gets the colours as plain values; the roles attached here let RepaintAll recolour
    // the tabs after a theme switch.
    for (Transform* child : bar.Object()->transform.Children()) {
        Painted(UiNode(&child->Owner()), Role::CARD);
        Painted(UiNode(&child->Owner()).Find("Text"), Role::TEXT);
    }
    bar.Object()->AddComponent<SectionPickerManager>()->SetPickerType(SectionPickerType::SETTINGS, 3);
}

}  // namespace

// `section` must be 0, 1 or 2, as it indexes the array directly.
const char* SectionPath(int section) {
    static const char* paths[] = {"Sections/SECTION (0)", "Sections/SECTION (1)", "Sections/SECTION (2)"};
    return paths[section];
}

GameObject* BuildCanvas() {
    // Decided once, when the canvas is built; a square screen counts as portrait.
    const bool landscape = Screen::Width() > Screen::Height();
    const float width = landscape ? 1920 : 1080;
    UiNode canvas = UiNode::Canvas(CanvasName);
    // The screen paints itself in the theme's colours; the scene's recolouring leaves it alone.
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    if (landscape) canvas.Get<CanvasScaler>()->referenceResolution = {1920, 1080};
    Painted(canvas.Image("Background"), Role::BACKGROUND).Stretch();
    Header(canvas);
    const float top = Margin + HeaderHeight + Gap;
    const float left = landscape ? Margin + TabColumnWidth + Gap : 0;
    UiNode sections = canvas.Node("Sections").Stretch(left, landscape ? Margin : Margin + TabBarHeight + Gap, 0, top);
    // Portrait gives 1080 - 0 - 96 = 984. Landscape loses 492 to the tab column, and the remaining
    // 1920 - 492 - 96 = 1332 is cut to 1240.
    const float rowsWidth = std::min(width - left - 2 * Margin, MaxRowsWidth);
    for (int section = 0; section < 3; ++section) Section(sections, section, rowsWidth);
    TabBar(canvas, width, landscape);
    return canvas.Object();
}

void Register() {
    Templates::Register(SettingsScreen::SteppersTemplate, BuildStepper);
    Templates::Register(SettingsScreen::SwitchesTemplate, BuildSwitch);
    Templates::Register(SettingsScreen::SeparatorsTemplate, BuildSeparator);
}

}  // namespace SettingsTemplates
