#include "app/scenes/scene_builders.h"

#include "engine/platform/screen.h"
#include "profile/shop/shop_screen.h"
#include "profile/wallet/coin_label.h"

// The coin shop: its items and, over them, the coin label that the wallet keeps current.
void BuildShopScene(Scene& scene) {
    BuildManagers(scene);
    ShopScreen::Build();
    CoinLabel::Build(0, Screen::Width() > Screen::Height());
}
