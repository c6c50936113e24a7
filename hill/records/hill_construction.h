// HillConstruction: a hill's geometry: name, K and HS, place in the venue and the five profile
// curves (one cubic Bezier segment each, points relative to the profile origin bezier_base_v).
// After loading, the take-off edge (in-run point [2]) is the profile origin.
#pragma once

#include "hill/records/data_model.h"
#include "hill/records/vector2_s.h"
#include "hill/records/vector3_s.h"

#include <optional>
#include <string>
#include <vector>

using BezierPoints = std::vector<Vector2S>;

struct HillConstruction {
    static constexpr const char* XmlName = "HillConstruction";

    int CID_copy = 0;
    int HID_copy = 0;
    std::string hill_name = "HILL\nHS0";
    std::string complex_name;
    DataModel::Countries location = DataModel::Countries::UNKNOWN;
    int k_point = 0;
    int hill_size = 0;
    Vector3S hill_position;
    Vector3S hill_rotation;
    Vector2S bezier_base_v;
    std::optional<BezierPoints> bezier_in_run_v;
    std::optional<BezierPoints> bezier_slope_v;
    std::optional<BezierPoints> bezier_addition_v;
    // Profiles of older files as x0, y0 .. x3, y3 and a point count.
    std::vector<float> bezier_in_run{0};
    std::vector<float> bezier_slope{0};
    std::vector<float> bezier_addition{0};
    std::optional<BezierPoints> bezier_slope_v_ext_bef = BezierPoints(4);
    std::optional<BezierPoints> bezier_slope_v_ext_aft = BezierPoints(4);
    int lockAndHidePoints = 0;

    HillConstruction() : HillConstruction(0, 0) {}
    HillConstruction(int CID, int HID) : CID_copy(CID), HID_copy(HID) {}

    glm::vec3 GetBezierOffset(bool withHillPosition, bool z_axis_zeroed) const;
    // The take-off edge itself, in-run point [2]; the in-run profile must be present.
    Vector2S& GetProg() { return (*bezier_in_run_v)[2]; }
    const Vector2S& GetProg() const { return (*bezier_in_run_v)[2]; }
    glm::vec3 GetProgActualPosition() const;
    glm::vec3 GetThresholdWorldPosition(bool _3D) const;
    float GetZPositionOffsetAllMerged() const { return hill_position.z; }
    // Moves the profile origin to the profile point `prog` without moving the hill. All five
    // profiles must be present.
    void RecalculateBeziersWithBase(const Vector2S& prog);
    std::vector<glm::vec3> TranslatePointsByHillRotation(const std::vector<glm::vec3>& points, glm::vec3 pivot) const;
    glm::vec3 TranslatePointByHillPosition(glm::vec3 point) const { return point - hill_position.Convert(); }

    template <class V>
    void Members(V& v) {
        v.Field("CID_copy", CID_copy);
        v.Field("HID_copy", HID_copy);
        v.Field("hill_name", hill_name);
        v.Field("complex_name", complex_name);
        v.Field("location", location);
        v.Field("k_point", k_point);
        v.Field("hill_size", hill_size);
        v.Field("hill_position", hill_position);
        v.Field("hill_rotation", hill_rotation);
        v.Field("bezier_base_v", bezier_base_v);
        v.Field("bezier_in_run_v", bezier_in_run_v);
        v.Field("bezier_slope_v", bezier_slope_v);
        v.Field("bezier_addition_v", bezier_addition_v);
        v.Field("bezier_in_run", bezier_in_run);
        v.Field("bezier_slope", bezier_slope);
        v.Field("bezier_addition", bezier_addition);
        v.Field("bezier_slope_v_ext_bef", bezier_slope_v_ext_bef);
        v.Field("bezier_slope_v_ext_aft", bezier_slope_v_ext_aft);
        v.Field("lockAndHidePoints", lockAndHidePoints);
    }
    bool operator==(const HillConstruction&) const = default;
};
