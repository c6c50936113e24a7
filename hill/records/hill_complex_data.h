// HillComplexData: one venue: its hills, terrain, background, options, provenance and format
// version. It is the root of the hill file and the unit the hill store keeps.
#pragma once

#include "hill/records/background.h"
#include "hill/records/complex_special_properties.h"
#include "hill/records/data_model.h"
#include "hill/records/hill_data.h"
#include "hill/records/hill_limits.h"
#include "hill/records/meta_data.h"
#include "hill/records/terrain_properties.h"

#include <string>
#include <vector>

struct HillComplexData {
    static constexpr const char* XmlName = "HillComplexData";

    int CID = 0;
    bool enabled = false;
    DataModel::HillType hill_type = DataModel::HillType::BUILT_IN;
    std::string complex_name = "test";
    int HID_to_play = 0;
    int hills_count_saved = 0;
    std::vector<HillData> hills;
    DataModel::Countries location = DataModel::Countries::UNKNOWN;
    Background background;
    TerrainProperties terrain;
    ComplexSpecialProperties special;
    MetaData meta_data;
    float complex_version = 0;

    HillComplexData() = default;
    HillComplexData(bool enabled, DataModel::HillType hill_type, int CID, float complex_version)
        : CID(CID), enabled(enabled), hill_type(hill_type), complex_version(complex_version) {}

    // The stand-in wherever a venue is missing or cannot be read.
    static HillComplexData GetComplexTemplate(bool enabled) {
        return HillComplexData(enabled, DataModel::HillType::NONE, -1, 0);
    }

    bool ValidateComplex() const;
    // A hill's text is some 700 KB, most of it its fences, and the venue's own parts some 90 KB;
    // the writer reserves a little more than that.
    size_t ExpectedXmlSize() const { return (128u << 10) + hills.size() * (768u << 10); }
    void Print(const std::string& prefix, bool with_hills) const;

    template <class V>
    void Members(V& v) {
        v.Field("CID", CID);
        v.Field("enabled", enabled);
        v.Field("hill_type", hill_type);
        v.Field("complex_name", complex_name);
        v.Field("HID_to_play", HID_to_play);
        v.Field("hills_count_saved", hills_count_saved);
        v.Field("hills", hills, HillLimits::MaxHillsInVenue);
        v.Field("location", location);
        v.Field("background", background);
        v.Field("terrain", terrain);
        v.Field("special", special);
        v.Field("meta_data", meta_data);
        v.Field("complex_version", complex_version);
    }
    bool operator==(const HillComplexData&) const = default;
};
