// RecordData: one hill's record as the record operations of GlobalVariables give it: the
// player's personal record with the hill's jump count, or a world record. CID -1 marks the
// empty record.
#pragma once

#include <string>

struct RecordData {
    int CID = -1;
    int HID = 0;
    std::string name;
    float distance = 0;
    std::string date;  // UTC, "yyyy-MM-dd HH:mm:ss"
    int jumps = 0;
    std::string game_version;
    int build_index = 0;
    int easy_mode = 0;
    float wind_angle = 0;
    float wind_strength = 0;

    RecordData() = default;
    RecordData(int CID, int HID, std::string name, float distance)
        : CID(CID), HID(HID), name(std::move(name)), distance(distance) {}
    RecordData(int CID, int HID, std::string name, float distance, std::string date, int jumps,
               std::string game_version, int build_index, int easy_mode, float wind_angle, float wind_strength)
        : CID(CID),
          HID(HID),
          name(std::move(name)),
          distance(distance),
          date(std::move(date)),
          jumps(jumps),
          game_version(std::move(game_version)),
          build_index(build_index),
          easy_mode(easy_mode),
          wind_angle(wind_angle),
          wind_strength(wind_strength) {}
};
