/*
 * One listener on the field compares each finished edit with lastStr, the text of the edit before
 * it, so going from "A" to "B" and back to "A" runs the actions twice.
 */
#include "ui/buttons/input_field_listener.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"

#include <utility>

void InputFieldListener::AddListener(std::function<void()> act) {
    _onEndEditWithChange = {std::move(act)};
    InputField* field = GetComponent<InputField>();
    if (!field) return;
    lastStr = field->GetText();
    field->onEndEdit.RemoveAllListeners();
    field->onEndEdit.AddListener([self = Ref<InputFieldListener>(this)](const std::string& text) {
        InputFieldListener* listener = self.Get();
        if (!listener || text == listener->lastStr) return;
        // Stored before the actions run, so an action that reads lastStr sees the new text.
        listener->lastStr = text;
        for (const auto& action : listener->_onEndEditWithChange)
            if (action) action();
    });
}
