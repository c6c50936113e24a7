// ProfileFields: reaches a numeric field of one of a profile's part records by the field's name,
// so that an editor's table can name what it edits.
#pragma once

#include <string_view>

struct SkiJumperProfile;

// The part record of a profile that owns an edited field.
enum class ProfileRecordType { FLIGHT, POSTURE, MISC_SETTINGS, CPU_SKILLS };

// One numeric field, an integer or a float; empty when the record or the name is missing.
struct ProfileField {
    int* integer = nullptr;
    float* real = nullptr;

    bool Valid() const { return integer || real; }
    float Read() const;
    // An integer field keeps the value truncated toward zero.
    void Write(float value) const;
};

namespace ProfileFields {
ProfileField Find(SkiJumperProfile& profile, ProfileRecordType type, std::string_view name);
}
