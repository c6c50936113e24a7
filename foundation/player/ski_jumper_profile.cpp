/*
 * Builds a jumper profile from its parts and converts it to and from JSON. Reading goes from text
 * to a parsed value to the parts' own readers, and a part of the wrong kind makes the whole
 * profile unreadable instead of half filled. Optional parts stay absent in both directions, except
 * the colours, which a read always supplies.
 */
#include "foundation/player/ski_jumper_profile.h"

#include "foundation/player/profile_json.h"

SkiJumperProfile::SkiJumperProfile(int list, int slot, bool full) : profileID(slot), listID(list) {
    if (!full) return;
    SC.emplace();
    flightProps.emplace();
    postureProps.emplace();
    playerProps.emplace();
    cpuProps.emplace();
}

// Needed after step or flight settings are edited in place, since the derived values do not follow
// by themselves. Absent parts are skipped, not created.
void SkiJumperProfile::Resetup() {
    if (flightProps) flightProps->Setup();
    if (postureProps) postureProps->Setup();
}

Json SkiJumperProfile::ToJson() const {
    Json json = Json::object();
    json["profileID"] = profileID;
    json["listID"] = listID;
    json["MSP"] = MSP.ToJson();
    if (SC) json["SC"] = SC->ToJson();
    if (flightProps) json["flightProps"] = flightProps->ToJson();
    if (postureProps) json["postureProps"] = postureProps->ToJson();
    if (playerProps) json["playerProps"] = playerProps->ToJson();
    if (cpuProps) json["cpuProps"] = cpuProps->ToJson();
    return json;
}

std::optional<SkiJumperProfile> SkiJumperProfile::FromJsonText(std::string_view text) {
    std::optional<Json> json = ParseJson(text);
    if (!json) return std::nullopt;
    return FromJson(*json);
}

std::optional<SkiJumperProfile> SkiJumperProfile::FromJson(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    try {
        // Starting without the optional parts lets a part missing from the JSON stay missing. An
        // empty object {} is therefore a valid profile with IDs 0, default settings and colours.
        SkiJumperProfile profile(0, 0, false);
        ReadMember(json, "profileID", profile.profileID);
        ReadMember(json, "listID", profile.listID);
        // Null counts as absent, and any other non-object value is an error. The pointer refers
        // into `json`, so it is good only while that value lives.
        auto object = [&](const char* name) -> const Json* {
            auto found = json.find(name);
            if (found == json.end() || found->is_null()) return nullptr;
            if (!found->is_object()) throw ProfileJsonError(name);
            return &*found;
        };
        if (const Json* j = object("MSP")) profile.MSP = MiscSettingsProperties::FromJson(*j);
        if (const Json* j = object("SC")) profile.SC = SkinColors::FromJson(*j);
        if (const Json* j = object("flightProps")) profile.flightProps = FlightProperties::FromJson(*j);
        if (const Json* j = object("postureProps")) profile.postureProps = PostureProperties::FromJson(*j);
        if (const Json* j = object("playerProps")) profile.playerProps = PlayerSkillsProperties::FromJson(*j);
        if (const Json* j = object("cpuProps")) profile.cpuProps = CpuSkillsProperties::FromJson(*j);
        // A stored profile always carries 15 colours, even one saved before they existed.
        if (!profile.SC) {
            profile.SC.emplace();
            profile.SC->Setup();
        }
        return profile;
    } catch (const ProfileJsonError&) {
        // Both the readers' own errors and the JSON library's become an empty result, so callers
        // have one failure case to handle.
        return std::nullopt;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}
