// SlopeProperties: the landing slope's body, distance boards, lines and fences. The two widths
// are kept within 0.1..1120 m on every write, including the write from a file.
#pragma once

#include "hill/records/color_s.h"
#include "hill/records/fence_properties.h"
#include "hill/records/hill_limits.h"

#include <vector>

// The two depths are private so that writes pass through the clamping setters. Each setter looks
// at its own value only, so the minimum may end up above the maximum until ValidateDepth is
// called; GetMinDepth and GetMaxDepth give the right order even then.
struct SlopeProperties {
    static constexpr const char* XmlName = "SlopeProperties";

    float height = 0;
    int indicators_enabled = 1;
    int indicators_density = 0;
    float indicators_position_y = 0;
    float indicators_position_z = 0;
    float indicators_size = 1;
    // The constructor fills the three colour lists with six entries each, which equals
    // MaxSlopeColors, the length ClampSizes cuts them to. A list may still be shorter after a
    // load.
    std::vector<ColorS> indicatorsColors;
    std::vector<ColorS> indicatorsTextsColors;
    std::vector<ColorS> linesColors;
    int lines_type = 0;
    int indicatorsType = 0;
    int lines_enabled = 1;
    // ClampSizes keeps this within 0..100 and turns NaN into 0.
    float terrain_width = 0;
    float terrain_adjust = -0.25f;
    int linesDensity = 2;
    // ClampSizes brings start and end into 0..9999 one by one and does not compare them with each
    // other.
    int indicatorsStart = 0;
    int indicatorsEnd = 0;
    int indicatorsSpacing = 5;
    float linePosZStart = 0;
    float linePosZEnd = 0;
    int fence_index = 0;
    std::vector<FenceProperties> fences;

    // Delegates with size 0, which still sets up colours and fences but leaves the indicator range
    // at 0..0.
    SlopeProperties() : SlopeProperties(0) {}
    explicit SlopeProperties(int hs);

    float depth_min() const { return Depth_min; }
    float depth_max() const { return Depth_max; }
    // For example 0.05 is stored as 0.1 and 2000 as 1120.
    void set_depth_min(float value) { Depth_min = ClampDepth(value); }
    void set_depth_max(float value) { Depth_max = ClampDepth(value); }
    // With Depth_min 8 and Depth_max 4 this returns 4 and GetMaxDepth returns 8; the stored values
    // stay as they are.
    float GetMinDepth() const { return Depth_min < Depth_max ? Depth_min : Depth_max; }
    float GetMaxDepth() const { return Depth_min > Depth_max ? Depth_min : Depth_max; }
    // Lowers the minimum to the maximum and does not swap them: 8 and 4 become 4 and 4, so the
    // larger value is lost.
    void ValidateDepth() {
        if (Depth_min > Depth_max) set_depth_min(Depth_max);
    }

    template <class V>
    void Members(V& v) {
        v.Field("height", height);
        v.Field("indicators_enabled", indicators_enabled);
        v.Field("indicators_density", indicators_density);
        v.Field("indicators_position_y", indicators_position_y);
        v.Field("indicators_position_z", indicators_position_z);
        v.Field("indicators_size", indicators_size);
        v.Field("indicatorsColors", indicatorsColors, HillLimits::MaxSlopeColors);
        v.Field("indicatorsTextsColors", indicatorsTextsColors, HillLimits::MaxSlopeColors);
        v.Field("linesColors", linesColors, HillLimits::MaxSlopeColors);
        v.Field("lines_type", lines_type);
        v.Field("indicatorsType", indicatorsType);
        v.Field("lines_enabled", lines_enabled);
        v.Field("terrain_width", terrain_width);
        v.Field("terrain_adjust", terrain_adjust);
        v.Field("linesDensity", linesDensity);
        v.Field("indicatorsStart", indicatorsStart);
        v.Field("indicatorsEnd", indicatorsEnd);
        v.Field("indicatorsSpacing", indicatorsSpacing);
        v.Field("linePosZStart", linePosZStart);
        v.Field("linePosZEnd", linePosZEnd);
        // Property is used in place of Field so that a value written by the visitor goes through
        // the clamping setter. The lambdas capture this, so the record must stay alive and in
        // place while the visitor uses them.
        v.Property(
            "depth_min", [this] { return Depth_min; }, [this](float d) { set_depth_min(d); });
        v.Property(
            "depth_max", [this] { return Depth_max; }, [this](float d) { set_depth_max(d); });
        v.Field("fence_index", fence_index);
        v.Field("fences", fences, HillLimits::FencesCount);
    }
    // The private depths are compared too.
    bool operator==(const SlopeProperties&) const = default;

private:
    static float ClampDepth(float value) { return value < 0.1f ? 0.1f : (value > 1120.0f ? 1120.0f : value); }

    // These starting values do not pass through ClampDepth, so a new default must itself lie
    // within 0.1..1120.
    float Depth_min = 4;
    float Depth_max = 8;
};
