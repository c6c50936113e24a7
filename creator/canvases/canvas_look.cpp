/*
 * Builds the shared pieces of the creator's screens, with colours read from the theme at the
 * moment each piece is made. CreatorCanvas gives the root, Header hangs a titled bar on it or on a
 * panel, and the button helpers fill that bar. FitTitle comes last, once the widths of the bar's
 * buttons are known.
 */
#include "creator/canvases/canvas_look.h"

#include "engine/text/font.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/theme_controller.h"

#include <utility>

namespace CanvasLook {

glm::vec4 Background() { return ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor()); }
glm::vec4 Card() {
    return ColorsLibrary::FromPacked(ThemeController::IsDarkModeOn() ? ThemeController::elementsDark
                                                                     : ColorsLibrary::white);
}
glm::vec4 Ink() { return ColorsLibrary::FromPacked(ThemeController::GetTextColor()); }
glm::vec4 Accent() { return ColorsLibrary::FromPacked(ThemeController::GetGreenColor()); }
glm::vec4 AccentInk() { return ColorsLibrary::FromPacked(ThemeController::black); }

UiNode CreatorCanvas(const char* name, bool landscape, bool withBackground) {
    UiNode canvas = UiNode::Canvas(name);
    // Drawn in the theme's colours by itself; the scene's recolouring would paint its cards over.
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    // Portrait keeps the resolution the canvas was created with.
    if (landscape) canvas.Get<CanvasScaler>()->referenceResolution = {1920, 1080};
    if (withBackground) canvas.Image("Background", Background()).Stretch();
    return canvas;
}

UiNode Header(UiNode canvas, const std::string& title) {
    // The anchors span the parent's width, so the negative size is an inset: a 1080 wide parent
    // gives a 984 wide header.
    UiNode header = canvas.Node("Header").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-2 * Margin, HeaderHeight);
    header.Position(0, -Margin);
    Title(header, "Title", title, 56).Size(640, HeaderHeight);
    return header;
}

UiNode Title(UiNode parent, std::string name, std::string text, float fontSize) {
    UiNode title = parent.Label(std::move(name), "<b>" + text + "</b>", fontSize).Color(Ink());
    title.Get<Text>()->font = Font::Bold();
    return title;
}

// Needs a header made by Header, whose child "Title" it looks up by name. The fixed 640 width
// gives way to the room left over: in a 1040 wide header with 264 and 548 taken, the title gets
// 228.
void FitTitle(UiNode header, float width, float left, float right) {
    UiNode title = header.Find("Title");
    title.Stretch(left, 0, right, 0);
    title.Get<Text>()->FitOnOneLine(width - left - right, SmallestTitleSize);
}

UiNode CardButton(UiNode parent, std::string name, std::string label, float width, float fontSize) {
    UiNode button = parent.Button(std::move(name), std::move(label), Card(), fontSize).Size(width, ButtonHeight);
    button.Find("Text").Color(Ink());
    return button;
}

UiNode AccentButton(UiNode parent, std::string name, std::string label, float width, float fontSize) {
    UiNode button = parent.Button(std::move(name), "<b>" + label + "</b>", Accent(), fontSize).Size(width, 140);
    // The accent fill stays the same kind of colour in both themes, so its text skips Ink, which
    // follows the theme.
    button.Find("Text").Color(AccentInk());
    return button;
}

// Bold by its font rather than a tag, so that a sign such as "<" reads as itself.
UiNode RoundButton(UiNode parent, std::string name, std::string label) {
    // Passing ButtonHeight as the width makes the button square, 120 by 120.
    UiNode button = CardButton(parent, std::move(name), std::move(label), ButtonHeight, 48);
    button.Find("Text").Get<Text>()->font = Font::Bold();
    return button;
}

}  // namespace CanvasLook
