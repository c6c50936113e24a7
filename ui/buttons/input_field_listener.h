// InputFieldListener: runs its actions when editing of the input field on its object ends with a
// changed text, so that an unchanged name or value is not saved again.
#pragma once

#include "engine/core/component.h"

#include <functional>
#include <string>
#include <vector>

class InputField;

class InputFieldListener : public Component {
public:
    std::vector<std::function<void()>> _onEndEditWithChange;
    std::string lastStr;

    // `act` becomes the only action; the field's text now is the one to compare with.
    void AddListener(std::function<void()> act);
};
