/*
 * Turns a record type and a field name into a pointer to the live field. Find picks the table of
 * the record, Lookup searches it by name, and the resulting ProfileField reads and writes the
 * profile in place. Integer fields and float fields travel through the same float interface.
 */
#include "profile/editors/profile_fields.h"

#include "foundation/player/ski_jumper_profile.h"

#include <cmath>
#include <utility>

namespace {

// A pointer to a member names a field without an object, which lets the tables be constants shared
// by all profiles.
template <typename Record, typename Value>
using Member = Value Record::*;

// Searches in order and applies the matching member to the given record. A null record and an
// unknown name both give null, which makes ProfileField::Valid() false.
template <typename Record, typename Value, size_t N>
Value* Lookup(Record* record, const std::pair<std::string_view, Member<Record, Value>> (&fields)[N],
              std::string_view name) {
    if (!record) return nullptr;
    for (const auto& [fieldName, member] : fields)
        if (fieldName == name) return &(record->*member);
    return nullptr;
}

// Turns an absent optional part into null, so a profile without that part yields an empty field
// instead of an access to nothing.
template <typename T>
T* Part(std::optional<T>& part) {
    return part ? &*part : nullptr;
}

using F = FlightProperties;
// The name param_preset also stands in PostureFields, so a name identifies a field only together
// with its record type.
constexpr std::pair<std::string_view, int F::*> FlightFields[] = {
    {"param_preset", &F::param_preset},
    {"param_legsAngle", &F::param_legsAngle},
    {"param_spineAngle", &F::param_spineAngle},
    {"param_handsAngle", &F::param_handsAngle},
    {"param_skisAngle", &F::param_skisAngle},
    {"param_legsSpread", &F::param_legsSpread},
    {"param_handsSpread", &F::param_handsSpread},
    {"param_handsStability", &F::param_handsStability},
    {"param_skisStability", &F::param_skisStability},
    {"param_skisBindings", &F::param_skisBindings},
    {"param_skisLength", &F::param_skisLength},
    {"param_skiOffsetL", &F::param_skiOffsetL},
    {"param_skiOffsetR", &F::param_skiOffsetR},
};

using P = PostureProperties;
constexpr std::pair<std::string_view, int P::*> PostureFields[] = {
    {"param_preset", &P::param_preset},         {"param_headThic", &P::param_headThic},
    {"param_torsoThic", &P::param_torsoThic},   {"param_armsThic", &P::param_armsThic},
    {"param_handsThic", &P::param_handsThic},   {"param_thighsThic", &P::param_thighsThic},
    {"param_calvesThic", &P::param_calvesThic}, {"param_bootsThic", &P::param_bootsThic},
    {"param_skisThic", &P::param_skisThic},     {"param_bodyLength", &P::param_bodyLength},
    {"param_armsLength", &P::param_armsLength}, {"param_legsLength", &P::param_legsLength},
};

using M = MiscSettingsProperties;
constexpr std::pair<std::string_view, int M::*> MiscFields[] = {
    {"sensitivity", &M::sensitivity},
    {"tip_flying_angle", &M::tip_flying_angle},
    {"tip_take_off", &M::tip_take_off},
    {"easy_mode", &M::easy_mode},
};

using C = CpuSkillsProperties;
// These members are floats, so sliders can keep hundredths here that an integer field would cut
// off.
constexpr std::pair<std::string_view, float C::*> CpuFields[] = {
    {"form1", &C::form1},
    {"stability1", &C::stability1},
    {"form2", &C::form2},
    {"stability2", &C::stability2},
    {"form3", &C::form3},
    {"stability3", &C::stability3},
    {"additionalStylebonus", &C::additionalStylebonus},
    {"difficulty", &C::difficulty},
};

}  // namespace

float ProfileField::Read() const {
    if (integer) return static_cast<float>(*integer);
    return real ? *real : 0;
}

// Truncation turns 2.9 into 2 and -2.9 into -2. Steps of 1 between whole bounds are not affected
// by it.
void ProfileField::Write(float value) const {
    if (integer) *integer = static_cast<int>(std::trunc(value));
    if (real) *real = value;
}

// The result points into `profile`, so it may be used only while the profile and its part exist;
// SetProperities asks anew on each call for that reason. MSP is a plain member and is passed
// without the check for an absent part.
ProfileField ProfileFields::Find(SkiJumperProfile& profile, ProfileRecordType type, std::string_view name) {
    switch (type) {
    case ProfileRecordType::FLIGHT: return {Lookup(Part(profile.flightProps), FlightFields, name), nullptr};
    case ProfileRecordType::POSTURE: return {Lookup(Part(profile.postureProps), PostureFields, name), nullptr};
    case ProfileRecordType::MISC_SETTINGS: return {Lookup(&profile.MSP, MiscFields, name), nullptr};
    case ProfileRecordType::CPU_SKILLS: return {nullptr, Lookup(Part(profile.cpuProps), CpuFields, name)};
    }
    return {};
}
