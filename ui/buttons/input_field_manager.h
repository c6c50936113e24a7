// InputFieldManager: gives the first input field below its object a hint text and one action
// that receives the final text whenever editing ends.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <functional>
#include <string>
#include <string_view>

class InputField;
class Text;

class InputFieldManager : public Component {
public:
    Ref<InputField> IF;
    Ref<Text> textHint;

    void Awake() override;
    void SetProperties(std::string_view hintText, std::function<void(const std::string&)> _onEndEditString);
};
