// SceneHook: the places where other subsystems plug their work into every scene load, listed in
// the fixed order in which SceneQueue runs them (see scene_queue.h for which run in which scene).
#pragma once

enum class SceneHook {
    // At the load notification itself.
    NOTIFICATION_DOTS,  // the permanent notification dots of the scene
    INVENTORY_VIEW,     // scene 20: open the player's own inventory
    // At the end of the first frame of the new scene.
    CALL_ON_INTRO2_AND_HOME,  // scenes 2 and 3: reset the mode choices, end the current game
    CALL_ON_HOME,             // scene 3
    STATISTICS_ON_HOME,       // scene 3: easy-mode statistics
    HOME_TILES,               // scene 3: the home game-mode tiles
    MUSIC_START,              // scene 3
    CLEAR_BUILT_HILL,         // scene 3: drop the references to the built hill parts
    CALL_ON_INTRO,            // scene 1: the default competitor list
    MUSIC_STOP,               // scenes 1 and 2
    RESTORE_TILE_DATA,        // first load only: the stored home tile data
    INVENTORY_TEMPLATES,      // first load only
    STATISTICS_REFRESH,
    KEYBOARD,
    CREATOR_MOUSE,
    SERVER_REQUESTS,  // the scene's own requests and timers
    OFFLINE_INDICATOR,
    RESULTS_CONTROLLERS,
    TESTING_FOLLOW,   // testing mode only
    TESTING_DRAWING,  // testing mode only
    TESTING_BUTTONS,  // testing mode only
    IN_MATCH_CHAT,
    THEME,
    CAMERA_LOOKUP,
    ORIENTATION_LAYOUT,
    CLOCK,
    // When a scene is left; gets the number of the scene left.
    SCENE_QUIT,
    COUNT
};
