// InfoTipAdder: an info-tip button, whose object's name picks the tip it explains: the promote
// value of a tournament, or the custom trophy code (CT-code) of the shop and the tournament
// settings. A press plays the click and shows the tip until a tap anywhere; a button of any
// other name keeps its own actions.
#pragma once

#include "engine/core/component.h"

#include <string_view>

class InfoTipAdder : public Component {
public:
    static constexpr const char* CodeTipButton = "CTCINFOSHOP";

    void Start() override;

    // The tip of a button by its name; empty for other names.
    static std::string_view TipOf(std::string_view name);
};
