// InRunProperties: the in-run's gate, track, body shape and decorations (side shapes, fences,
// stairs). Gate length, track and wind influence enter the hill hash.
#pragma once

#include "hill/records/color_s.h"
#include "hill/records/fence_properties.h"
#include "hill/records/hill_limits.h"
#include "hill/records/side_shape_properties.h"
#include "hill/records/stairs_properties.h"
#include "hill/records/vector2_s.h"

#include <vector>

// Equality covers a new field by itself, but Members passes on only the fields listed in it, so a
// new stored field must be added there too.
struct InRunProperties {
    static constexpr const char* XmlName = "InRunProperties";

    float gate_length = 3.5f;
    float gate_depth = 1;
    int track = 0;
    // Unlike track, this is not part of the hash text, so changing it keeps stored jump results
    // valid.
    int track_look = 0;
    // Channels are fractions of 1, here about 0.314. The f suffix matters: the integer division 80
    // / 255 would give 0.
    ColorS track_color{80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1};
    float wind_influence = 1;
    Vector2S base_position;
    int top_shape = 0;
    int side_shape_index = 0;
    // The constructor fills this list. ClampSizes cuts an overlong one but does not refill a short
    // one, so use its size() and not ShapeSidesCount as the loop bound.
    std::vector<SideShapeProperties> side_shapes;
    int base_shape = 0;
    float depth = 3;
    ColorS color{80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1};
    int fence_index = 0;
    std::vector<FenceProperties> fences;
    int stairs_index = 0;
    std::vector<StairsProperties> stairs;
    int flag_enabled = 1;
    float startLength = 0;
    float tableLength = 0;

    InRunProperties();

    template <class V>
    void Members(V& v) {
        v.Field("gate_length", gate_length);
        v.Field("gate_depth", gate_depth);
        v.Field("track", track);
        v.Field("track_look", track_look);
        v.Field("track_color", track_color);
        v.Field("wind_influence", wind_influence);
        v.Field("base_position", base_position);
        v.Field("top_shape", top_shape);
        v.Field("side_shape_index", side_shape_index);
        // The third argument is the same bound to which HillLimits::ClampSizes cuts this list;
        // keep the two in step.
        v.Field("side_shapes", side_shapes, HillLimits::ShapeSidesCount);
        v.Field("base_shape", base_shape);
        v.Field("depth", depth);
        v.Field("color", color);
        v.Field("fence_index", fence_index);
        v.Field("fences", fences, HillLimits::FencesCount);
        v.Field("stairs_index", stairs_index);
        v.Field("stairs", stairs, HillLimits::StairsCount);
        v.Field("flag_enabled", flag_enabled);
        v.Field("startLength", startLength);
        v.Field("tableLength", tableLength);
    }
    // Floats are compared exactly, element by element in the lists as well, so a tiny rounding
    // difference makes two records unequal.
    bool operator==(const InRunProperties&) const = default;
};
