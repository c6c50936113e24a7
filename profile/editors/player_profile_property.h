// PlayerProfileProperty: how an editor row steps, bounds, labels and previews one numeric field of
// the current profile; the editor's table is keyed by the field's name.
#pragma once

#include "profile/editors/profile_fields.h"

#include <optional>
#include <string>
#include <vector>

struct PlayerProfileProperty {
    ProfileRecordType type = ProfileRecordType::FLIGHT;
    float min = 0;
    float max = 0;
    float changeStep = 1;
    // Stepping past an end wraps around instead of stopping.
    bool overlap = false;
    // The value is compared with the owned stability level and a lock badge is shown above it.
    bool block = false;
    // The preview view after a change: 0, 1 or 2, or 3 to keep the current one.
    int cameraType = 3;
    // When present, the value is shown as the label at its index.
    std::optional<std::vector<std::string>> specialFormat;

    // A field stepped by one within its bounds, shown as a number.
    static PlayerProfileProperty Stepped(ProfileRecordType type, float min, float max, int view) {
        return {type, min, max, 1, false, false, view, std::nullopt};
    }
};
