// Navigation: where the named buttons and the home menu go. Screens that are not built yet answer
// with the game's "NOT AVAILABLE NOW" dialog instead of opening an empty scene; the back-key chain
// is a hook that the swipe and back-key service installs (until then a back press closes the open
// dialogs, or else goes home).
#pragma once

#include <functional>
#include <string_view>

class ManageLevel;

class Navigation {
public:
    static constexpr const char* NotAvailable = "NOT AVAILABLE NOW";

    // Whether a scene number has a screen of its own; installed by the scene registry.
    static inline std::function<bool(int)> sceneBuilt;
    // The back-key chain.
    static inline std::function<void()> escapePressed;
    // Opens the player's own profile; installed by the profile screens (until then not available).
    static inline std::function<void()> openProfile;
    // The creator's height-sheet buttons ("SaveTerrain", "DeleteTerrain", "ShowHideSheet"), by
    // name; installed by the creator's shaper view (until then they do nothing).
    static inline std::function<void(std::string_view)> terrainSheetButton;
    // The creator scene's screens go back to its hill view before the back key leaves the scene;
    // true when one did. Installed by the creator scene.
    static inline std::function<bool()> creatorStepBack;

    static void Reset();

    static bool IsSceneBuilt(int scene) { return !sceneBuilt || sceneBuilt(scene); }
    static void EscapePressed();
    static void ShowNotAvailable();
    static void OpenProfile();
    // Runs the handler of the scene controller when `scene` is built, else says it is not there.
    static void Open(int scene, const std::function<void(ManageLevel&)>& handler);
};
