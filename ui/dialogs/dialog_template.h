// The dialog canvas template ("Prefabs/CanvasDialog"): a dimmed backdrop with one card per kind of
// dialog, each with the named children the confirmation dialog wires. The template registry of the
// app builds every shown dialog from it; colours follow the current theme.
#pragma once

class GameObject;

GameObject* BuildDialogTemplate(GameObject* parent);
