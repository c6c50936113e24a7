// ColumnProperties: one group of equal support columns under the in-run; its feet are profile
// points and move with the profile origin.
#pragma once

#include "hill/records/color_s.h"
#include "hill/records/vector2_s.h"

struct ColumnProperties {
    static constexpr const char* XmlName = "ColumnProperties";

    bool repeating = true;
    int quantity = 0;
    float depth = 1;
    float spacing = 1;
    Vector2S pos1;
    Vector2S pos2;
    ColorS color;

    ColumnProperties() : ColumnProperties(true) {}
    // Grey for the first group; the palette green for the second.
    explicit ColumnProperties(bool isGray);

    void RecalculateBeziersWithBase(const Vector2S& prog);

    template <class V>
    void Members(V& v) {
        v.Field("repeating", repeating);
        v.Field("quantity", quantity);
        v.Field("depth", depth);
        v.Field("spacing", spacing);
        v.Field("pos1", pos1);
        v.Field("pos2", pos2);
        v.Field("color", color);
    }
    bool operator==(const ColumnProperties&) const = default;
};
