// StairsProperties: one staircase beside the in-run, read by the stairs builder.
#pragma once

#include "hill/records/color_s.h"

// HillLimits::ClampSizes limits how many staircases an in-run keeps, not the values inside one.
// Unlike a side shape row, a staircase has a single depth and no depth_end.
struct StairsProperties {
    static constexpr const char* XmlName = "StairsProperties";

    int enabled = 0;
    int side = 0;
    int type = 0;
    float offset_start = 0;
    float offset_end = 0;
    float height_start = 0.5f;
    float height_end = 0.5f;
    float position_y_start = 0;
    float position_y_end = 0;
    float position_z_start = 0;
    float position_z_end = 0;
    float depth_start = 1;
    int material = 0;
    ColorS color{80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1};

    StairsProperties() = default;
    // Takes an index so that InRunProperties can build stairs in the same way as side shapes, but
    // ignores it: every new staircase starts with enabled 0, the first one included.
    explicit StairsProperties(int) {}

    template <class V>
    void Members(V& v) {
        v.Field("enabled", enabled);
        v.Field("side", side);
        v.Field("type", type);
        v.Field("offset_start", offset_start);
        v.Field("offset_end", offset_end);
        v.Field("height_start", height_start);
        v.Field("height_end", height_end);
        v.Field("position_y_start", position_y_start);
        v.Field("position_y_end", position_y_end);
        v.Field("position_z_start", position_z_start);
        v.Field("position_z_end", position_z_end);
        v.Field("depth_start", depth_start);
        v.Field("material", material);
        v.Field("color", color);
    }
    // Every field counts, even those of a staircase that is switched off.
    bool operator==(const StairsProperties&) const = default;
};
