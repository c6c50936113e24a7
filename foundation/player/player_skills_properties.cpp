/*
 * Holds the skill levels a jumper profile uses, which can be set below the levels the player owns.
 * The owned levels come from PlayerProperties; they fill a new object, limit each change and stand
 * in for members missing from JSON.
 */
#include "foundation/player/player_skills_properties.h"

#include "foundation/player/player_properties.h"
#include "foundation/player/profile_json.h"

#include <algorithm>

namespace {

// PlayerProperties returns -1 for an unknown type; raising it to 0 keeps the upper bound of the
// clamp in Change from falling below the lower one, which std::clamp does not allow.
int Owned(Level type) { return std::max(0, PlayerProperties::GetPlayerLevel(type)); }

}  // namespace

PlayerSkillsProperties::PlayerSkillsProperties()
    : skis(Owned(Level::SKIS)),
      suit(Owned(Level::SUIT)),
      equi(Owned(Level::EQUIPMENT)),
      stab(Owned(Level::STABILITY)) {}

int PlayerSkillsProperties::Get(Level type) const {
    switch (type) {
    case Level::SKIS: return skis;
    case Level::SUIT: return suit;
    case Level::EQUIPMENT: return equi;
    case Level::STABILITY: return stab;
    case Level::OVERALL: return skis + suit + equi + stab;
    }
    return 0;
}

void PlayerSkillsProperties::Change(Level type, bool isUp) {
    int* value = nullptr;
    switch (type) {
    case Level::SKIS: value = &skis; break;
    case Level::SUIT: value = &suit; break;
    case Level::EQUIPMENT: value = &equi; break;
    case Level::STABILITY: value = &stab; break;
    case Level::OVERALL: return;
    }
    // A type outside the enum matches no case and leaves the pointer null.
    if (!value) return;
    *value = std::clamp(*value + (isUp ? 1 : -1), 0, Owned(type));
}

void PlayerSkillsProperties::ChangeToMaxAvailable(Level type) {
    // Three steps lead from 0 to the top level 3, and the clamp in Change stops them at the owned
    // level.
    for (int i = 0; i < 3; ++i) Change(type, true);
}

Json PlayerSkillsProperties::ToJson() const {
    Json json = Json::object();
    json["skis"] = skis;
    json["suit"] = suit;
    json["equi"] = equi;
    json["stab"] = stab;
    return json;
}

PlayerSkillsProperties PlayerSkillsProperties::FromJson(const Json& json) {
    // Only a missing member starts at the owned level: a whole profile reads without the settings
    // store, as the server reads a shared list.
    PlayerSkillsProperties psp(0, 0, 0, 0);
    // A level read from JSON is not compared with the owned one here. If it is 3 and 1 is owned,
    // the next Change in either direction brings it to 1.
    const auto read = [&json](const char* name, int& out, Level type) {
        if (json.contains(name))
            ReadMember(json, name, out);
        else
            out = Owned(type);
    };
    read("skis", psp.skis, Level::SKIS);
    read("suit", psp.suit, Level::SUIT);
    read("equi", psp.equi, Level::EQUIPMENT);
    read("stab", psp.stab, Level::STABILITY);
    return psp;
}
