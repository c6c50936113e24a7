// ShopScreen: the coin shop's screen "CanvasShop": the header with the way back and one scrolling
// column of the items for sale, the record attempt packs and the custom trophy codes with their
// info tip. Each item is a card named as ButtonManager knows it, with its title, what it grants,
// its price and a "Buy" button that carries the purchase. The coin label comes apart
// (CoinLabel), over this canvas.
#pragma once

class GameObject;

namespace ShopScreen {

constexpr const char* CanvasName = "CanvasShop";
// The path of an item's card under the canvas.
constexpr const char* ItemsPath = "Items/Viewport/Content";
constexpr const char* BuyButton = "Buy";
constexpr float CardHeight = 220;

// Laid out for the current screen's orientation in the current theme: one card a row in portrait,
// two in landscape.
GameObject* Build();

}  // namespace ShopScreen
