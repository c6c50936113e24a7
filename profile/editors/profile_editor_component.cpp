/*
 * Start creates the editor and binds it to the children; before that, Editor() returns null.
 */
#include "profile/editors/profile_editor_component.h"

#include "engine/core/game_object.h"

void ProfileEditorComponent::Start() {
    editor = std::make_unique<PlayerProfilePropertyManager>(BuildTable(), Presets());
    editor->Constructor(GetGameObject(), SliderForm());
}
