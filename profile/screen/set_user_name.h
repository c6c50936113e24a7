// SetUserName: the profile's name field. Every change of the text is cleaned of the characters a
// stored name may not hold and written into the current profile, and the screen's title follows.
// On the first-run screen the field starts with the player's own name.
#pragma once

#include "engine/core/component.h"

class SetUserName : public Component {
public:
    void Start() override;
    void SetUserNameText();
};

// SetMyNameHere: a label with the name of the player's own profile.
class SetMyNameHere : public Component {
public:
    void Start() override;
};
