/*
 * Writes the coin sprite and the whole part of the amount on a label.
 */
#include "profile/screen/coin_text.h"

#include "engine/ui/text.h"
#include "foundation/helpers/colors_library.h"
#include "presentation/themes/theme_controller.h"

#include <cmath>
#include <string>

void CoinText::SetText(Text& label, float quantity) {
    // Truncates instead of rounding: 12.9 shows as 12.
    label.SetText("<sprite=0><space=5>" + std::to_string(static_cast<long long>(std::trunc(quantity))));
    label.SetColor(ColorsLibrary::FromPacked(ThemeController::GetTextColor()));
}
