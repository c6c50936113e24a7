// MiscSettingsProperties: a jumper profile's own settings: name, description, touch
// sensitivity, the two tips, easy or pro control, nation and whether a human or the computer
// jumps.
#pragma once

#include "engine/serial/json.h"
#include "hill/records/data_model.h"

#include <string>

struct MiscSettingsProperties {
    enum class PlayerTypeEnum { PLAYER = 0, CPU = 1 };

    std::string name;
    std::string description;
    int sensitivity = 0;       // -9..9; the control uses 1 + sensitivity / 10
    int tip_flying_angle = 1;  // 1 shows the tip
    int tip_take_off = 1;
    int easy_mode = 0;  // 1 EASY, 0 PRO
    DataModel::Countries nation = DataModel::Countries::UNKNOWN;
    PlayerTypeEnum player_type = PlayerTypeEnum::PLAYER;

    Json ToJson() const;
    static MiscSettingsProperties FromJson(const Json& json);
};
