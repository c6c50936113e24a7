// PrefabParameters: placement of one forest kind or one free object of a venue's terrain.
#pragma once

#include "hill/records/vector3_s.h"

struct PrefabParameters {
    static constexpr const char* XmlName = "PrefabParameters";

    Vector3S position;
    Vector3S rotation;
    Vector3S scale{1, 1, 1};
    float position_offset_y = 0;

    template <class V>
    void Members(V& v) {
        v.Field("position", position);
        v.Field("rotation", rotation);
        v.Field("scale", scale);
        v.Field("position_offset_y", position_offset_y);
    }
    bool operator==(const PrefabParameters&) const = default;
};
