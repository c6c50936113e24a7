/*
 * Awake looks up the field and its hint label once, and SetProperties works on those stored
 * references, so it has an effect only after Awake.
 */
#include "ui/buttons/input_field_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

#include <utility>

void InputFieldManager::Awake() {
    IF = GetGameObject().GetComponentInChildren<InputField>(true);
    for (Text* label : GetGameObject().GetComponentsInChildren<Text>(true)) {
        // The label is picked by its object's name; the first match wins, and without one textHint
        // stays as it was.
        if (label->GetGameObject().Name() != "Placeholder") continue;
        textHint = label;
        break;
    }
}

void InputFieldManager::SetProperties(std::string_view hintText,
                                      std::function<void(const std::string&)> _onEndEditString) {
    if (Text* hint = textHint.Get()) hint->SetText(std::string(hintText));
    InputField* field = IF.Get();
    if (!field) return;
    field->onEndEdit.RemoveAllListeners();
    field->onEndEdit.AddListener(std::move(_onEndEditString));
}
