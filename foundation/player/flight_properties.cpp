#include "foundation/player/flight_properties.h"

#include "foundation/games/game_mode_manager.h"
#include "foundation/player/player_properties.h"
#include "foundation/player/profile_json.h"

#include <algorithm>

void FlightProperties::Setup() {
    legsAngle = propertiesMult * static_cast<float>(param_legsAngle) - 7.5f;
    legsSpread = propertiesMult * static_cast<float>(param_legsSpread);

    // Steps of -10 and below are the old-style silhouettes folded back onto 1..9.
    int a = param_skisAngle;
    isOldStyle = a < 0;
    if (a <= -10) a = -9 - a;
    skisAngle = propertiesMult * static_cast<float>(a);

    handsSpread = propertiesMult * static_cast<float>(param_handsSpread);
    handsStability = param_handsStability;
    skisStability = param_skisStability;

    // Outside a game (the profile editor) the jumper may show stability it does not own yet.
    bool editing = GameModeManager::GameModel && GameModeManager::GameModel->gameType == GameMode::NONE;
    if (!editing) {
        int owned = std::max(0, PlayerProperties::GetPlayerLevel(Level::STABILITY));
        handsStability = std::clamp(handsStability, 0, owned);
        skisStability = std::clamp(skisStability, 0, owned);
    }
    HMrandomRange = HandsMotionRanges[std::clamp(handsStability, 0, 3)];

    handsAngle = param_handsAngle == -6 ? 380.0f : 175.0f - 5.0f * static_cast<float>(param_handsAngle);
    spineAngle = propertiesMult * static_cast<float>(param_spineAngle);

    skiBindings = 0.52f - 0.05f * static_cast<float>(param_skisBindings);
    skiLength = 3.0f + 0.1f * static_cast<float>(param_skisLength);
    skiOffsetL = 1.5f * static_cast<float>(param_skiOffsetL);
    skiOffsetR = 1.5f * static_cast<float>(param_skiOffsetR);
}

// The stored members as a table, laid out by hand: the formatter wraps this macro's continuation
// lines differently on every run.
// clang-format off
#define FLIGHT_MEMBERS(X)                                                                   \
    X(param_preset)                                                                         \
    X(param_legsAngle) X(param_spineAngle) X(param_handsAngle) X(param_skisAngle)           \
    X(param_legsSpread) X(param_handsSpread) X(param_handsStability) X(param_skisStability) \
    X(param_skisBindings) X(param_skisLength) X(param_skiOffsetL) X(param_skiOffsetR)       \
    X(handsAngle) X(spineAngle) X(skiStability) X(skiBindings) X(skiLength)                 \
    X(skiOffsetL) X(skiOffsetR) X(handsStability) X(skisStability)
// clang-format on

Json FlightProperties::ToJson() const {
    Json json = Json::object();
#define WRITE(m) json[#m] = m;
    FLIGHT_MEMBERS(WRITE)
#undef WRITE
    return json;
}

FlightProperties FlightProperties::FromJson(const Json& json) {
    FlightProperties fp;
#define READ(m) ReadMember(json, #m, fp.m);
    FLIGHT_MEMBERS(READ)
#undef READ
    fp.Setup();
    return fp;
}
