// The validation window's template "ValidationWindow" and the persistent canvas "CanvasValidation"
// every window is made under, drawn above the dialogs so that an outcome is never hidden behind a
// question. The app registers both; ValidationManager::Create instantiates the template.
#pragma once

class GameObject;

GameObject* BuildValidationWindowTemplate(GameObject* parent);
// Makes `object` the validation canvas: a screen canvas whose reference area turns with the
// screen, so the window is as large in landscape as in portrait.
void MakeValidationCanvas(GameObject& object);
