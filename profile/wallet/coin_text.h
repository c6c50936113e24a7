// CoinText: how the wallet writes amounts: the balance in groups of three digits ("1 234 567") and
// the rich-text prefix of the coin picture that labels put before an amount.
#pragma once

#include <string>

namespace CoinText {

constexpr const char* Prefix = "<sprite=0><space=5>";
// The coin picture and the rising and falling markers, as the labels' sprites 0, 1 and 2.
constexpr const char* CoinSprite = "Sprites/Coin";
constexpr const char* FallSprite = "Sprites/FallMarker";
constexpr const char* RiseSprite = "Sprites/RiseMarker";

std::string Grouped(long long amount);
// Makes the coin and the markers every label's default sprites.
void InstallSprites();

}  // namespace CoinText
