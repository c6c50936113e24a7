// CoinText: an amount of coins written on a rich-text label behind the coin sprite, in the
// theme's text colour.
#pragma once

class Text;

namespace CoinText {
void SetText(Text& label, float quantity);
}
