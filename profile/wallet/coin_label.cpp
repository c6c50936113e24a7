/*
 * Builds the canvas that carries the coin count and leaves the number blank. CoinManager finds the
 * label by canvas name and path and writes the amount, so the node names here must match its
 * constants. Colours are read once, during the build.
 */
#include "profile/wallet/coin_label.h"

#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_node.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/require_theming.h"
#include "presentation/themes/screen_palette.h"
#include "presentation/themes/theme_controller.h"
#include "profile/wallet/coin_manager.h"
#include "profile/wallet/coin_text.h"

namespace CoinLabel {

GameObject* Build(int over, bool landscape) {
    // One sorting step above the given canvas, so the pill is drawn over that screen.
    UiNode canvas = UiNode::OrientedCanvas(CoinManager::CanvasName, over + 1, !landscape);
    canvas.Object()->AddComponent<IgnoreThemingParent>();
    const glm::vec4 card = ScreenPalette{}.card;
    UiNode coins = canvas.Image("Coins", card).Anchor({1, 1}).Pivot({1, 1}).Size(340, 96).Position(-48, -48);
    coins.Image("Coin", glm::vec4(1), CoinText::CoinSprite)
        .Anchor({0, 0.5f})
        .Pivot({0, 0.5f})
        .Size(60, 60)
        .Position(20, 0);
    // The picture ends at 20 + 60 = 80, so the number's area starts at 90 and cannot run under it.
    UiNode quantity = coins.Label("Quantity", "", 40, TextAnchor::MIDDLE_RIGHT).Stretch(90, 0, 24, 0);
    quantity.Color(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
    quantity.Get<Text>()->font = Font::Bold();
    return canvas.Object();
}

}  // namespace CoinLabel
