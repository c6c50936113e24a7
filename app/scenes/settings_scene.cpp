/*
 * Builds the settings scene in order: shared managers, the canvas, then the object carrying the
 * screen.
 */
#include "app/scenes/scene_builders.h"

#include "engine/core/game_object.h"
#include "ui/settings/settings_screen.h"
#include "ui/settings/settings_templates.h"

void BuildSettingsScene(Scene& scene) {
    BuildManagers(scene);
    SettingsTemplates::BuildCanvas();
    GameObject::Create("Settings")->AddComponent<SettingsScreen>();
}
