// RecordData: one hill's record as the record operations of GlobalVariables give it: the
// player's personal record with the hill's jump count, or a world record. CID -1 marks the
// empty record. Its members, in this order, are the elements of the records list sent to the
// server.
#pragma once

#include <string>

struct RecordData {
    static constexpr const char* XmlName = "RecordData";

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

    template <class V>
    void Members(V& v) {
        v.Field("CID", CID);
        v.Field("HID", HID);
        v.Field("name", name);
        v.Field("distance", distance);
        v.Field("date", date);
        v.Field("jumps", jumps);
        v.Field("game_version", game_version);
        v.Field("build_index", build_index);
        v.Field("easy_mode", easy_mode);
        v.Field("wind_angle", wind_angle);
        v.Field("wind_strength", wind_strength);
    }
};
