// FenceProperties: one fence along the in-run or the landing slope, read by the fence builder,
// the jumper's animation and the distance measurement.
#pragma once

#include "hill/records/color_s.h"
#include "hill/records/hill_loader.h"

// Each value stands for a start and end pair in FenceProperties; HEIGHT means height_start and
// height_end.
enum class LookProperty { POSITION_Y = 0, POSITION_Z = 1, HEIGHT = 2, DEPTH = 3 };
enum class Extremum { MIN = 0, MAX = 1 };

struct FenceProperties {
    static constexpr const char* XmlName = "FenceProperties";

    int enabled = 0;
    int side = 0;
    // Nothing enforces start <= end on assignment for the position, height and depth pairs;
    // ValidateEverything restores it when called.
    float position_y_start = 0;
    float position_y_end = 0;
    float position_z_start = 0;
    float position_z_end = 0;
    // The offsets are outside that ordering rule: a fence constructed for ZJAZD starts with 5 and
    // 0.
    float offset_start = 0;
    float offset_end = 0;
    float offset_top_left_z = 0;
    float offset_top_right_z = 0;
    float height_start = 0.5f;
    float height_end = 0.5f;
    float depth_start = 0.2f;
    float depth_end = 0.2f;
    int alignTo = 0;
    int material = 0;
    ColorS color{30 / 255.0f, 30 / 255.0f, 30 / 255.0f, 1};

    FenceProperties() = default;
    // Landing-slope fences start 5 m after the take-off edge; in-run fences at the in-run's start.
    FenceProperties(HillLoader::BezierType type, int index);

    // Overwrites every member with its default, so an offset_start of 5 from the other constructor
    // returns to 0.
    void Constructor() { *this = FenceProperties(); }
    void ValidateEverything();
    float GetMinOrMaxOf(LookProperty property, Extremum extremum) const;

    // Passes each member with its stored name to the visitor, whose type decides what is done with
    // it. A new member must be added here too, or visitors will not see it.
    template <class V>
    void Members(V& v) {
        v.Field("enabled", enabled);
        v.Field("side", side);
        v.Field("position_y_start", position_y_start);
        v.Field("position_y_end", position_y_end);
        v.Field("position_z_start", position_z_start);
        v.Field("position_z_end", position_z_end);
        v.Field("offset_start", offset_start);
        v.Field("offset_end", offset_end);
        v.Field("offset_top_left_z", offset_top_left_z);
        v.Field("offset_top_right_z", offset_top_right_z);
        v.Field("height_start", height_start);
        v.Field("height_end", height_end);
        v.Field("depth_start", depth_start);
        v.Field("depth_end", depth_end);
        v.Field("alignTo", alignTo);
        v.Field("material", material);
        v.Field("color", color);
    }
    // Compares all members, floats exactly, and takes in new ones without further code.
    bool operator==(const FenceProperties&) const = default;
};
