// Area profile/wallet: the coin wallet on screen: the coin labels, the purchase check, coin credits and the last change.
// CoinLabel: the coin count of the results, profile and shop screens: a small canvas "Canvas" over
// the screen with the pill "Coins" in its top right corner, the coin picture and the label
// "Coins/Quantity" that CoinManager keeps current.
#pragma once

class GameObject;

namespace CoinLabel {

// Above the screen's own canvas of sorting order `over`.
GameObject* Build(int over, bool landscape);

}  // namespace CoinLabel
