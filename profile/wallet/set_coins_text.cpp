/*
 * Writes an amount with the coin picture on its own object's label, in the theme's current text
 * colour.
 */
#include "profile/wallet/set_coins_text.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"
#include "profile/wallet/coin_text.h"

#include <cmath>
#include <string>

void SetCoinsText::SetText(float quantity) {
    auto* label = GetGameObject().GetComponent<Text>();
    if (!label) return;
    // Rounds to the nearest whole coin, halves away from zero: 2.5 shows 3.
    label->SetText(std::string(CoinText::Prefix) + std::to_string(std::lround(quantity)));
    label->SetColor(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
}
