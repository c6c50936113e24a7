/*
 * Converts the settings to a JSON object and back under the same member names, so a name changed
 * on one side must change on the other.
 */
#include "foundation/player/misc_settings_properties.h"

#include "foundation/player/profile_json.h"

Json MiscSettingsProperties::ToJson() const {
    Json json = Json::object();
    json["name"] = name;
    json["description"] = description;
    json["sensitivity"] = sensitivity;
    json["tip_flying_angle"] = tip_flying_angle;
    json["tip_take_off"] = tip_take_off;
    json["easy_mode"] = easy_mode;
    json["nation"] = static_cast<int>(nation);
    json["player_type"] = static_cast<int>(player_type);
    return json;
}

MiscSettingsProperties MiscSettingsProperties::FromJson(const Json& json) {
    MiscSettingsProperties msp;
    ReadMember(json, "name", msp.name);
    ReadMember(json, "description", msp.description);
    ReadMember(json, "sensitivity", msp.sensitivity);
    ReadMember(json, "tip_flying_angle", msp.tip_flying_angle);
    ReadMember(json, "tip_take_off", msp.tip_take_off);
    ReadMember(json, "easy_mode", msp.easy_mode);
    // The enum goes through an int, as ToJson writes it. Starting from the default means that a
    // read that writes nothing gives UNKNOWN back; player_type below works the same way.
    // Renumbering either enum would change the meaning of saved profiles.
    int nation = static_cast<int>(msp.nation);
    ReadMember(json, "nation", nation);
    msp.nation = static_cast<DataModel::Countries>(nation);
    int playerType = static_cast<int>(msp.player_type);
    ReadMember(json, "player_type", playerType);
    msp.player_type = static_cast<PlayerTypeEnum>(playerType);
    return msp;
}
