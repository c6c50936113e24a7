#include "presentation/cameras/camera_panel.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/colors_library.h"
#include "foundation/settings/global_variables.h"
#include "presentation/themes/theme_controller.h"

namespace {

// The preset grid's slots are 115 wide and 140 apart. In portrait the panel spans the safe width
// (1080 less two 48 margins) with the grid above the controls, at the bottom within thumb reach;
// in landscape the grid sits left of the controls.
struct Layout {
    glm::vec2 panel;
    glm::vec2 gridAnchor;
    glm::vec2 gridPosition;
    float rowsAnchorX;
    float rowsWidth;
};
constexpr Layout Portrait{{984, 1200}, {0.5f, 1}, {0, -110}, 0.5f, 936};
constexpr Layout Landscape{{1824, 800}, {0, 1}, {500, -110}, 1, 860};
constexpr float PresetButtonSize = 130;
constexpr float GridScale = 0.93f;
constexpr float ControlSize = 120;
constexpr float Gap = 24;
constexpr float RowHeight = 150;
constexpr float TitleWidth = 460;
constexpr float FontSize = 38;
constexpr glm::vec4 PresetChip{0.85f, 0.85f, 0.85f, 1};

glm::vec4 Card() {
    return ColorsLibrary::FromPacked(ThemeController::IsDarkModeOn() ? ThemeController::elementsDark
                                                                     : ThemeController::white);
}
glm::vec4 Neutral() { return ColorsLibrary::FromPacked(ThemeController::GetSecondaryColor()); }
glm::vec4 Accent() { return ColorsLibrary::FromPacked(ThemeController::greenShade); }
glm::vec4 TextColor() { return ColorsLibrary::FromPacked(ThemeController::GetTextColor()); }
const Layout& Current() { return GlobalVariables::IsOrientationPortrait() ? Portrait : Landscape; }

UiNode Control(UiNode group, const char* name, const char* label, float width = ControlSize) {
    UiNode button = group.Button(name, label, Neutral(), FontSize).Size(width, ControlSize);
    button.Find("Text").Color(TextColor());
    return button;
}

UiNode Title(UiNode group, const char* text, float width = TitleWidth) {
    return group.Label("Title", text, FontSize).Size(width, ControlSize).Color(TextColor());
}

// A row of the panel under the preset grid, centred.
UiNode Row(UiNode all, const char* name, int row) {
    const Layout& l = Current();
    UiNode group = all.HorizontalList(name, Gap).Anchor({l.rowsAnchorX, 0}).Pivot({l.rowsAnchorX, 0});
    group.Size(l.rowsWidth, ControlSize).Position(l.rowsAnchorX == 1 ? -Gap : 0, Gap + row * RowHeight);
    group.Get<HorizontalOrVerticalLayoutGroup>()->childAlignment = TextAnchor::MIDDLE_CENTER;
    group.Get<HorizontalOrVerticalLayoutGroup>()->childControlCrossSize = false;
    return group;
}

// A "-" title "+" stepper.
void Stepper(UiNode all, const char* name, const char* title, int row) {
    UiNode group = Row(all, name, row);
    Control(group, "-", "-");
    Title(group, title);
    Control(group, "+", "+");
}

}  // namespace

namespace CameraPanel {

UiNode Build() {
    const Layout& l = Current();
    UiNode canvas = UiNode::OrientedCanvas("CameraController", 100, GlobalVariables::IsOrientationPortrait());
    // Behind the open panel the whole screen is one dimmed button: a tap beside the panel closes it.
    canvas.Button(TurnOffName, "", glm::vec4(0, 0, 0, 0.25f)).Anchors({0, 0}, {1, 1}).Stretch().Active(false);
    UiNode all = canvas.Image("All", Card()).Anchor({0.5f, 0}).Pivot({0.5f, 0}).Position(0, 48);
    all.Size(l.panel.x, l.panel.y).Active(false);
    UiNode presets = all.Node("PRESETS").Anchor(l.gridAnchor).Size(0, 0).Scale(GridScale);
    presets.Position(l.gridPosition.x, l.gridPosition.y);

    Stepper(all, "ZOOM", "ZOOM 1.00", 4);
    Stepper(all, "FLEXIBILITY", "FLEXIBILITY 0", 3);
    Stepper(all, "PIXELATION", "PIXELATION 0", 2);

    // One row of three from the right: the reset, the tilt and the reverse box.
    const float flagsY = Gap + RowHeight;
    UiNode reset = all.Node("RESET").Anchor({1, 0}).Pivot({1, 0}).Position(-Gap, flagsY).Size(250, ControlSize);
    Control(reset, "+", "RESET", 250);
    UiNode tlit = all.HorizontalList("TLIT", Gap).Anchor({1, 0}).Pivot({1, 0}).Position(-298, flagsY);
    tlit.Size(2 * ControlSize + Gap, ControlSize);
    Control(tlit, "LEFT", "\u21BA");
    Control(tlit, "RIGHT", "\u21BB");
    UiNode reversed = all.Node("REVERSED").Anchor({1, 0}).Pivot({1, 0}).Position(-586, flagsY);
    reversed.Size(380, ControlSize);
    reversed.Label("Title", "REVERSED", FontSize, TextAnchor::MIDDLE_LEFT)
        .Anchors({0, 0}, {1, 1})
        .Stretch(0, 0, ControlSize + Gap, 0)
        .Color(TextColor());
    Control(reversed, "+", "").Anchor({1, 0.5f}).Pivot({1, 0.5f});

    UiNode arrows = Row(all, "ARROWS", 0);
    Control(arrows, "UP", "\u25B2");
    Control(arrows, "RIGHT", "\u25B6");
    Control(arrows, "DOWN", "\u25BC");
    Control(arrows, "LEFT", "\u25C0");
    return canvas;
}

UiNode BuildHud() {
    UiNode canvas = UiNode::OrientedCanvas(HudCanvasName, 90, GlobalVariables::IsOrientationPortrait());
    // Top right, clear of the jump's own touches in the middle of the screen.
    canvas.Button("CameraButton", "CAM", Neutral(), FontSize)
        .Anchor({1, 1})
        .Pivot({1, 1})
        .Position(-48, -48)
        .Size(160, 120)
        .Find("Text")
        .Color(TextColor());
    return canvas;
}

// Light chips in both themes: the grid's highlighter tints the chosen one, and a tint shows only
// on a light fill. Their titles are black, as on every light fill.
UiNode PresetButton(UiNode presets, int index, const std::string& title) {
    UiNode button = presets.Button("PRESET " + std::to_string(index), "", PresetChip, FontSize);
    button.Size(PresetButtonSize, PresetButtonSize);
    button.Label("Title", title, FontSize)
        .Anchors({0, 0}, {1, 1})
        .Stretch()
        .Color(ColorsLibrary::FromPacked(ThemeController::black));
    return button;
}

// Text on the accent is black, as on every primary action.
void SetLit(UiNode button, bool lit) {
    if (auto* image = button.Get<UiImage>()) image->SetColor(lit ? Accent() : Neutral());
    for (const char* label : {"Title", "Text"})
        if (UiNode text = button.Find(label); text.Valid())
            text.Color(lit ? ColorsLibrary::FromPacked(ThemeController::black) : TextColor());
}

}  // namespace CameraPanel
