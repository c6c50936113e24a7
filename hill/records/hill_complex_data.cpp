/*
 * Checks a venue's hill list against the count saved with it and writes log summaries; neither
 * method changes the venue.
 */
#include "hill/records/hill_complex_data.h"

#include "engine/core/log.h"
#include "foundation/helpers/invariant_text.h"

bool HillComplexData::ValidateComplex() const {
    // Tested first, so a venue without hills fails even when the saved count is 0 and would agree.
    if (hills.empty()) {
        Log::Error("NO HILLS QUANT LOAD: 0 : " + std::to_string(hills_count_saved));
        return false;
    }
    // The cast keeps the comparison signed. Three hills with a saved count of 4 are refused.
    if (static_cast<int>(hills.size()) != hills_count_saved) {
        Log::Error("WRONG QUANT SAVE: " + std::to_string(hills.size()) + " : " + std::to_string(hills_count_saved));
        return false;
    }
    return true;
}

void HillComplexData::Print(const std::string& prefix, bool with_hills) const {
    // Returns before any text is put together, so a disabled log costs no string building.
    if (!Log::Enabled()) return;
    Log::Info(prefix + " HCD: " + complex_name + " CID: " + std::to_string(CID) +
              " | HIDP: " + std::to_string(HID_to_play) + " | hcs: " + std::to_string(hills_count_saved) +
              " | hcc: " + std::to_string(hills.size()) + ", " + std::string(DataModel::CountryName(location)) +
              " type: " + std::string(DataModel::HillTypeName(hill_type)) + " ver: " + FloatToText(complex_version) +
              " hash: " + meta_data.hill_hash + " terrain_en: " + std::to_string(terrain.enabled) +
              " ter_seed: " + std::to_string(terrain.seed) + " ter_lvl: " + std::to_string(terrain.terrain_level));
    if (!with_hills) return;
    for (size_t i = 0; i < hills.size(); ++i)
        hills[i].Print("CPX HILL: " + complex_name + " hill_ " + std::to_string(i));
}
