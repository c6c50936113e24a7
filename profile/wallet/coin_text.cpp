/*
 * Formats coin amounts for labels and registers the pictures that their sprite tags refer to.
 */
#include "profile/wallet/coin_text.h"

#include "engine/ui/text.h"

#include <cstdlib>

namespace CoinText {

std::string Grouped(long long amount) {
    const std::string digits = std::to_string(std::llabs(amount));
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A space goes in wherever the digits left are a multiple of three: "12345" gets one
        // before the 3, giving "12 345".
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(' ');
        out.push_back(digits[i]);
    }
    return amount < 0 ? "-" + out : out;
}

void InstallSprites() { Text::SetDefaultSprites({CoinSprite, FallSprite, RiseSprite}); }

}  // namespace CoinText
