// SkiJumperProfile: everything that makes one ski jumper: settings, outfit colours, flight
// silhouette, body shape and skill levels, stored as one JSON text per competitor list and slot.
// A profile made without `full` has only its settings part.
#pragma once

#include "engine/serial/json.h"
#include "foundation/player/cpu_skills_properties.h"
#include "foundation/player/flight_properties.h"
#include "foundation/player/misc_settings_properties.h"
#include "foundation/player/player_skills_properties.h"
#include "foundation/player/posture_properties.h"
#include "foundation/player/skin_colors.h"

#include <optional>
#include <string_view>

struct SkiJumperProfile {
    int profileID = 0;
    int listID = 0;
    MiscSettingsProperties MSP;
    std::optional<SkinColors> SC;
    std::optional<FlightProperties> flightProps;
    std::optional<PostureProperties> postureProps;
    std::optional<PlayerSkillsProperties> playerProps;
    std::optional<CpuSkillsProperties> cpuProps;

    SkiJumperProfile() : SkiJumperProfile(0, 0, true) {}
    SkiJumperProfile(int list, int slot, bool full);

    // Recomputes the derived flight and body values.
    void Resetup();

    // Members that are absent are left out of the text.
    Json ToJson() const;
    std::string ToJsonText() const { return WriteJson(ToJson()); }
    // Nothing when the text is not a profile; the colours are normalised and the derived values
    // computed, as after every read.
    static std::optional<SkiJumperProfile> FromJsonText(std::string_view text);
    // The same from a parsed value, as inside a list of profiles.
    static std::optional<SkiJumperProfile> FromJson(const Json& json);
};
