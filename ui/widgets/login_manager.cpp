/*
 * Keeps the login window's parts, shows or hides the window, compares the two password fields and
 * displays a response. Start must run first, because it finds the parts by child path; until then,
 * or where a path has no match, a pointer is null and the methods skip it.
 */
#include "ui/widgets/login_manager.h"

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace {

std::string FieldText(GameObject* field) {
    const InputField* input = field ? field->GetComponent<InputField>() : nullptr;
    return input ? input->GetText() : std::string();
}

}  // namespace

void LoginManager::Start() {
    GameObject& self = GetGameObject();
    holder = self.FindChild("Holder");
    login = self.FindChild("Holder/Fields/InputLogin");
    pass = self.FindChild("Holder/Fields/InputPassword (1)");
    passVer = self.FindChild("Holder/Fields/InputPassword (2)");
    responseTxt = self.FindChild("Holder/Response");
    loginButton = self.FindChild("Holder/LoginButton");
}

void LoginManager::TurnWindow(bool state) {
    if (holder) holder->SetActive(state);
}

// Missing fields read as empty text, so the result is also true when both fields are empty or
// absent.
bool LoginManager::PasswordVerify() const { return FieldText(pass) == FieldText(passVer); }

void LoginManager::RefreshTxt(int r) {
    const char* text = nullptr;
    switch (static_cast<Response>(r)) {
    case Response::LOGIN_PASSWORD_WRONG: text = "LOGIN / PASSWORD IS WRONG"; break;
    case Response::LOGIN_TAKEN: text = "LOGIN ALREADY TAKEN"; break;
    case Response::PASSWORDS_DIFFERS: text = "PASSWORDS DOES NOT MATCH"; break;
    case Response::LOGIN_FREE: text = "LOGIN AVAILABLE"; break;
    case Response::OK: text = "OK!"; break;
    }
    Text* label = responseTxt ? responseTxt->GetComponentInChildren<Text>() : nullptr;
    // A number outside the enum leaves text null, and the line keeps its previous message.
    if (text && label) label->SetText(text);
}
