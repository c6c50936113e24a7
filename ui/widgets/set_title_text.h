// SetTitleText: a title block's "Title", "SubTitle" and "Version" labels with the game's title,
// subtitle and "beta-v" + version; SetTextS1: a label with "b" + version.
#pragma once

#include "engine/core/component.h"

class SetTitleText : public Component {
public:
    static constexpr const char* GameTitle = "SKI JUMP";
    static constexpr const char* GameSubtitle = "HILLS OF THE WORLD";

    void Start() override;
};

class SetTextS1 : public Component {
public:
    void Start() override;
};
