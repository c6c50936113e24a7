// SideShapeProperties: one row of decorative shapes along a side of the in-run, read by the
// in-run builder and edited in the hill creator.
#pragma once

#include "hill/records/color_s.h"
// The shape kinds (`CreateCollider::SideShape`, `SideLineShape`) that `side_shapes` and
// `side_shape_line` hold.
#include "hill/build/create_collider.h"

// Of these values HillLimits::ClampSizes bounds only side_shapes_quantity; the others stay as the
// file has them.
struct SideShapeProperties {
    static constexpr const char* XmlName = "SideShapeProperties";

    int enabled = 0;
    int side = 0;
    // One shape kind held as an int, not to be confused with InRunProperties::side_shapes, which
    // is the list of these rows.
    int side_shapes = 4;
    // ClampSizes raises 0 or a negative count to 1, so a row is switched off through enabled and
    // not through its quantity.
    int side_shapes_quantity = 3;
    float side_shapes_depth = 1;
    int side_shape_line = 1;
    float offset_start = 0;
    float offset_end = 0;
    float height_start = 1;
    float height_end = 1;
    float position_y_start = 0;
    float position_y_end = 0;
    float position_z_start = 0;
    float position_z_end = 0;
    float depth_start = 1;
    float depth_end = 1;
    int material = 0;
    ColorS color{80 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1};

    // Leaves enabled at 0, so a default-made row starts switched off, unlike the row made with
    // index 0.
    SideShapeProperties() = default;
    // The index only decides the starting state and is not kept: row 0 of a new in-run gets
    // enabled 1, and rows 1 and up get 0. A row's place in the list is its only identity.
    explicit SideShapeProperties(int index) : enabled(index == 0 ? 1 : 0) {}

    template <class V>
    void Members(V& v) {
        v.Field("enabled", enabled);
        v.Field("side", side);
        v.Field("side_shapes", side_shapes);
        v.Field("side_shapes_quantity", side_shapes_quantity);
        v.Field("side_shapes_depth", side_shapes_depth);
        v.Field("side_shape_line", side_shape_line);
        v.Field("offset_start", offset_start);
        v.Field("offset_end", offset_end);
        v.Field("height_start", height_start);
        v.Field("height_end", height_end);
        v.Field("position_y_start", position_y_start);
        v.Field("position_y_end", position_y_end);
        v.Field("position_z_start", position_z_start);
        v.Field("position_z_end", position_z_end);
        v.Field("depth_start", depth_start);
        v.Field("depth_end", depth_end);
        v.Field("material", material);
        v.Field("color", color);
    }
    // Compares every field, so two switched-off rows with different colours still count as
    // different.
    bool operator==(const SideShapeProperties&) const = default;
};
