// LoginManager: the login window's fields ("Holder/Fields/...") and its response line.
#pragma once

#include "engine/core/component.h"

class GameObject;

class LoginManager : public Component {
public:
    // RefreshTxt casts a plain int to this type, so the numbers must stay in step with what its
    // callers pass.
    enum class Response { LOGIN_PASSWORD_WRONG = 0, LOGIN_TAKEN = 1, PASSWORDS_DIFFERS = 2, LOGIN_FREE = 3, OK = 4 };

    // Null until Start fills them in; they point to children of this component's object.
    GameObject* holder = nullptr;
    GameObject* login = nullptr;
    GameObject* pass = nullptr;
    GameObject* passVer = nullptr;
    GameObject* responseTxt = nullptr;
    GameObject* loginButton = nullptr;

    void Start() override;
    void TurnWindow(bool state);
    bool PasswordVerify() const;
    void RefreshTxt(int r);
};
