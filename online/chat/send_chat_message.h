// SendChatMessage: the chat screen's send button, beside the text input "InputMessage". The field
// (the button's parent, which holds both) stays hidden until a list has been built; a press sends
// the cleaned text through "ServerCOM", and while that send runs the button is dimmed and inert.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

#include <glm/glm.hpp>

class Button;
class InputField;

class SendChatMessage : public Component {
public:
    static constexpr const char* InputObject = "InputMessage";
    static constexpr float DimmedAlpha = 0.25f;
    static constexpr float DefaultScale = 0.6f;

    Ref<Button> btn;
    Ref<InputField> IF;
    float defaultScale = DefaultScale;

    void Awake() override;
    void Start() override;

    // Shows the field at its scale, or hides it.
    void EnableChatField(bool on);
    void ClearField();
    // The input cleaned of line breaks and the characters the chat does not carry; sent unless
    // nothing is left, in which case the field keeps its text.
    void SendChatMessagePass();
    void SetButtonActive(bool on);
    static glm::vec4 ModifyAlpha(glm::vec4 color, float alpha);

private:
    GameObject& Field();
};
