/*
 * Builds the parts of a full-screen page with UiNode chains: Canvas gives the themed background,
 * and Build hangs the header with its back button and title under a canvas node. Colours are read
 * from a fresh ScreenPalette at each call, so nodes already built keep the colours they were
 * given.
 */
#include "ui/widgets/screen_header.h"

#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "ui/navigation/button_listener.h"

namespace ScreenHeader {

glm::vec4 CardColour() { return ScreenPalette{}.card; }

glm::vec4 TextColour() { return ScreenPalette{}.text; }

UiNode Canvas(std::string name, bool landscape) {
    UiNode canvas = UiNode::OrientedCanvas(std::move(name), 0, !landscape);
    // Drawn in the theme's colours by itself; the scene's recolouring leaves it alone.
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    canvas.Image("Background", ColorsLibrary::FromPacked(ThemeController::GetBackgroundColor())).Stretch();
    return canvas;
}

UiNode Build(UiNode canvas, const std::string& title) {
    // Anchored to both top corners, so the size's x is an offset from the parent's width: -2 * 48
    // makes the header 96 narrower, a margin at each side.
    UiNode header = canvas.Node("Header").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-2 * Margin, Height);
    header.Position(0, -Margin);
    UiNode back = header.Button("BackButton", "<b>BACK</b>", CardColour(), 40).Anchor({0, 0.5f}).Pivot({0, 0.5f});
    back.Size(240, 120).Find("Text").Color(TextColour());
    back.Object()->AddComponent<ButtonListener>();
    UiNode label = header.Label("Title", title, 64).Size(600, Height).Color(TextColour());
    label.Get<Text>()->font = Font::Bold();
    return header;
}

}  // namespace ScreenHeader
