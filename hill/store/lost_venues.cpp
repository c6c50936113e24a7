/*
 * Finds lost creator venues by building the full key of each CID from 0 up and searching lostKeys
 * for it, so other keys are ignored and names come in CID order.
 */
#include "hill/store/lost_venues.h"

#include "hill/store/hill_loader_xml.h"

#include <algorithm>
#include <exception>

namespace {

using HillType = DataModel::HillType;

// The first entry with a non-empty name decides, venue name before hill name. An exception from
// reading the list leads to the numbered name.
std::string NameOf(int CID) {
    try {
        for (const HillMiniData& hill : HillLoaderXml::ReadLightList(CID, HillType::CREATOR)) {
            if (hill.complex_name && !hill.complex_name->empty()) return *hill.complex_name;
            if (hill.name && !hill.name->empty()) return *hill.name;
        }
    } catch (const std::exception&) {}
    return "venue " + std::to_string(CID);
}

}  // namespace

std::vector<std::string> LostOwnVenueNames(const std::vector<std::string>& lostKeys) {
    std::vector<std::string> names;
    if (lostKeys.empty()) return names;
    const int count = HillLoaderXml::GetComplexesNumber(HillType::CREATOR);
    for (int CID = 0; CID < count; ++CID) {
        const std::string key = HillLoaderXml::FullKey(CID, HillType::CREATOR);
        if (std::find(lostKeys.begin(), lostKeys.end(), key) != lostKeys.end()) names.push_back(NameOf(CID));
    }
    return names;
}
