/*
 * Compares the screen's orientation with the built one on each update and replaces the whole
 * canvas when they differ.
 */
#include "ui/home/home_menu_fit.h"

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "ui/home/home_menu.h"
#include "ui/home/home_tiles.h"

void HomeMenuFit::Update() {
    const bool landscape = Screen::Width() > Screen::Height();
    if (landscape == builtLandscape) return;
    builtLandscape = landscape;
    GameObject* parent = GetGameObject().Parent();
    // Copied before Destroy, since both fields belong to the object being destroyed.
    const HomeMenu::Panel kept = panel;
    const std::optional<std::vector<GMSD>> keptTiles = tiles;
    Destroy(&GetGameObject());
    HomeTiles::Fill(*HomeMenu::Build(parent, kept), keptTiles);
}
