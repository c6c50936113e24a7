// SetProfileDescription: the profile's description field, stored for the profile's list and slot
// whenever editing ends, kept to letters, digits, hyphens and spaces.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <string_view>

class SetProfileDescription : public Component {
public:
    void Start() override;
    void SetProfileText(int listID, int profileID, std::string_view text);
    static std::string Cleaned(std::string_view text);
};
