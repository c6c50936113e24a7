/*
 * Turns the editor's stored body steps into scale factors and moves the steps to and from JSON.
 * Writing and reading expand the same member table, so both directions use the same keys, and the
 * factors are left out of the JSON because Setup recomputes them.
 */
#include "foundation/player/posture_properties.h"

#include "foundation/player/profile_json.h"

void PostureProperties::Setup() {
    // Step 0 gives 1, the unchanged size. A thickness step of 3 gives 1 + 0.1 * 3 = 1.3; a length
    // step of -2 gives 1 + 0.05 * -2 = 0.9. Steps are not limited here.
    auto thickness = [](int step) { return 1 + ThicknessStep * static_cast<float>(step); };
    auto length = [](int step) { return 1 + LengthStep * static_cast<float>(step); };
    headThic = thickness(param_headThic);
    torsoThic = thickness(param_torsoThic);
    armsThic = thickness(param_armsThic);
    handsThic = thickness(param_handsThic);
    calvesThic = thickness(param_calvesThic);
    thighsThic = thickness(param_thighsThic);
    bootsThic = thickness(param_bootsThic);
    skisThic = thickness(param_skisThic);
    bodyLength = length(param_bodyLength);
    armsLength = length(param_armsLength);
    legsLength = length(param_legsLength);
}

// The stored members as a table, laid out by hand: the formatter wraps this macro's continuation
// lines differently on every run.
// clang-format off
#define POSTURE_MEMBERS(X)                                                       \
    X(param_preset)                                                              \
    X(param_headThic) X(param_torsoThic) X(param_armsThic) X(param_handsThic)    \
    X(param_calvesThic) X(param_thighsThic) X(param_bootsThic) X(param_skisThic) \
    X(param_bodyLength) X(param_armsLength) X(param_legsLength)
// clang-format on

Json PostureProperties::ToJson() const {
    Json json = Json::object();
// The key is the member's own name, so renaming a param_ member also changes the stored format.
#define WRITE(m) json[#m] = m;
    POSTURE_MEMBERS(WRITE)
#undef WRITE
    return json;
}

PostureProperties PostureProperties::FromJson(const Json& json) {
    PostureProperties pp;
#define READ(m) ReadMember(json, #m, pp.m);
    POSTURE_MEMBERS(READ)
#undef READ
    pp.Setup();
    return pp;
}
