// The loading screen ("Prefabs/Screen/CanvasLoadingScreen") that covers a change to the play
// scene: the hill card of the hill about to be jumped, with its records, filled by its
// LoadingPanelManager in the current theme.
#pragma once

class GameObject;

GameObject* BuildLoadingScreen(GameObject* parent);
