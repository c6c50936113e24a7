// The window templates: "CustomWindowEmptyClean", "CustomWindowEmpty" and "CanvasCustomWindow".
// Each is a root tagged "CustomWindow" with its own canvas, a dimmed overlay that closes the window
// on a tap outside, a framed card with its title, subtitle and close button, and the content area
// of its kind. RegisterWindowTemplates puts all three in the template registry.
#pragma once

class GameObject;

GameObject* BuildCleanWindowTemplate(GameObject* parent);
GameObject* BuildEmptyWindowTemplate(GameObject* parent);
GameObject* BuildFixedWindowTemplate(GameObject* parent);
// The name field of a competitor list ("SKJProfile/InputField").
GameObject* BuildNameFieldTemplate(GameObject* parent);
void RegisterWindowTemplates();
