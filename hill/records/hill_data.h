// HillData: one hill of a venue with its geometry, physics, parts, stored test-jump results and
// format versions. The hill hash tells whether the stored results still fit the hill.
#pragma once

#include "hill/records/column_properties.h"
#include "hill/records/data_model.h"
#include "hill/records/hill_construction.h"
#include "hill/records/in_run_properties.h"
#include "hill/records/meta_data.h"
#include "hill/records/physics_properties.h"
#include "hill/records/slope_properties.h"
#include "hill/records/special.h"
#include "jumper/simulation/simulation_data.h"

#include <string>

struct HillData {
    static constexpr const char* XmlName = "HillData";

    int CID = -1;
    int HID = -1;
    bool enabled = true;
    DataModel::HillType hill_type = DataModel::HillType::NONE;
    HillConstruction construction;
    PhysicsProperties physics;
    InRunProperties inrun;
    ColumnProperties column1{true};
    ColumnProperties column2{false};
    SlopeProperties slope;
    SimulationData simulation_data;
    MetaData meta_data;
    Special special;
    float hill_version = 0;
    int physicsVersion = 0;
    int botsVersion = 0;

    HillData() : HillData(true, DataModel::HillType::NONE, -1, -1, 0) {}
    HillData(bool enabled, DataModel::HillType hill_type, int CID, int HID, float hill_version);

    static HillData GetHillTemplate();
    // Sets the last value of a legacy float profile to the point count of the old curve sampler.
    static std::vector<float>& BezierSimplify(std::vector<float>& values);

    // The text the hill hash is made of, before the shared secret.
    std::string HashText() const;
    std::string CalculateHash() const;
    bool HasValidSimulationData() const { return CalculateHash() == simulation_data.hash; }
    std::string GetHillName(bool withNewLine) const;
    std::string GetHillNameShort() const;
    void Print(const std::string& prefix) const;

    template <class V>
    void Members(V& v) {
        v.Field("CID", CID);
        v.Field("HID", HID);
        v.Field("enabled", enabled);
        v.Field("hill_type", hill_type);
        v.Field("construction", construction);
        v.Field("physics", physics);
        v.Field("inrun", inrun);
        v.Field("column1", column1);
        v.Field("column2", column2);
        v.Field("slope", slope);
        v.Field("simulation_data", simulation_data);
        v.Field("meta_data", meta_data);
        v.Field("special", special);
        v.Field("hill_version", hill_version);
        v.Field("physicsVersion", physicsVersion);
        v.Field("botsVersion", botsVersion);
    }
    bool operator==(const HillData&) const = default;
};
