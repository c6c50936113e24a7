// SkiJumperProfile: one jumper's profile; so far only its settings part.
#pragma once

#include "foundation/misc_settings_properties.h"

struct SkiJumperProfile {
    MiscSettingsProperties MSP;
};
