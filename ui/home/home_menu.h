// The home scene's menu, "CanvasHome": a header with the profile and settings buttons, and a tab
// bar of three sections. "Play" is the pager of the game modes, "Online" the pager of the online
// modes (not available offline), "More" the other screens. Every button is wired by its name (the
// named-button table) or, for the game starts, by the template itself.
#pragma once

#include <functional>

class GameObject;

namespace HomeMenu {

constexpr const char* CanvasName = "CanvasHome";
// The paths of the menu's parts, below the canvas.
constexpr const char* TabBarPath = "Menu/TabBar";
constexpr const char* PlayPagerPath = "Menu/Sections/Play/Pager";
constexpr const char* OnlinePagerPath = "Menu/Sections/Online/Pager";
constexpr const char* MorePath = "Menu/Sections/More/Grid";

// The game-mode cards of the play pager, in page order; each holds its "StartGame" button.
constexpr const char* PlayCards[] = {"Training", "Tournament", "Season", "Challenge", "Creator"};
constexpr const char* OnlineCards[] = {"Duel", "WorldCup", "OnlineHills"};
// The named buttons of the "More" section.
constexpr const char* MoreButtons[] = {"Stats",         "Shop",         "Inventory",           "Instructions",
                                       "Chat",          "SeasonConfig", "SeasonConfigPlayers", "ReplayTutorial",
                                       "OpenAssetStore"};

constexpr const char* PanelSlotPath = "Menu/PanelSlot";

// A strip under the header that a higher part of the game fills (the player panel): its height in
// each orientation and what builds it into the slot.
struct Panel {
    std::function<float(bool landscape)> height;
    std::function<void(GameObject* slot, bool landscape)> build;
};

// Laid out for the current screen's orientation in the current theme; with a panel, the sections
// make room for it under the header.
GameObject* Build(GameObject* parent = nullptr, const Panel& panel = {});

}  // namespace HomeMenu
