// The start-up canvas "CanvasInit" of scenes 0 to 2: a loading panel with the status labels
// "text", "desc" and "desc1".
#pragma once

class GameObject;

GameObject* BuildCanvasInit();
