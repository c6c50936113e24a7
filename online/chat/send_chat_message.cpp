/*
 * Takes the typed text on a button press, cleans it and hands it to Synchronization, and lets
 * callers show, empty or dim the field. The component sits on the button and reaches the input
 * through the parent. Awake hides the field; Start then finds the button and input and attaches
 * the press handler.
 */
#include "online/chat/send_chat_message.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_image.h"
#include "foundation/helpers/common_functions.h"
#include "online/sync/synchronization.h"

GameObject& SendChatMessage::Field() {
    Transform* parent = GetGameObject().transform.Parent();
    return parent ? parent->Owner() : GetGameObject();
}

void SendChatMessage::Awake() { EnableChatField(false); }

void SendChatMessage::Start() {
    btn = GetGameObject().GetComponent<Button>();
    if (GameObject* input = Field().FindChild(InputObject)) IF = input->GetComponent<InputField>();
    if (Button* button = btn.Get()) button->onClick.AddListener([this] { SendChatMessagePass(); });
}

// Hides by a scale of 0 instead of deactivating, so the objects themselves stay active.
void SendChatMessage::EnableChatField(bool on) { Field().transform.SetLocalScale(glm::vec3(on ? defaultScale : 0)); }

void SendChatMessage::ClearField() {
    if (InputField* input = IF.Get()) input->SetText("");
}

void SendChatMessage::SendChatMessagePass() {
    InputField* input = IF.Get();
    if (!input) return;
    const std::string message =
        CommonFunctions::CleanString(input->GetText(), CommonFunctions::StringCleanType::ONLY_CUT_SPECIAL);
    if (message.empty()) return;
    // The input keeps its text here; emptying it is left to ClearField.
    if (Synchronization* synchronization = Synchronization::Find()) synchronization->SendChatMessage(message);
}

void SendChatMessage::SetButtonActive(bool on) {
    if (Button* button = btn.Get()) button->SetInteractable(on);
    GameObject* icon = GetGameObject().FindChild("Icon");
    // Only alpha changes, so the icon keeps its theme colour through dimming and back.
    if (UiImage* image = icon ? icon->GetComponent<UiImage>() : nullptr)
        image->SetColor(ModifyAlpha(image->Color(), on ? 1 : DimmedAlpha));
}

glm::vec4 SendChatMessage::ModifyAlpha(glm::vec4 color, float alpha) {
    color.a = alpha;
    return color;
}
