/*
 * Holds the fixed table of built-in venues and answers lookups by position in it. Two index ranges
 * exist: GetHillPick counts single hills across all venues, while GetComplexPick counts venues.
 * The table's order defines both, so moving or inserting an entry changes what an index kept by a
 * caller refers to. The two text exports walk the same table.
 */
#include "hill/store/game_meta_data.h"

#include "engine/core/log.h"
#include "hill/file/custom_xml_serialization.h"

const std::vector<Hill_IDS>& GameMetaData::hill_cids() {
    // Built on the first call and shared afterwards. An entry without a list has the single hill
    // 0. The number of entries must stay equal to complexes_count, which bounds GetComplexPick.
    static const std::vector<Hill_IDS> table = {Hill_IDS(48),
                                                Hill_IDS(45),
                                                Hill_IDS(31),
                                                Hill_IDS(34),
                                                Hill_IDS(49),
                                                Hill_IDS(43),
                                                Hill_IDS(44),
                                                Hill_IDS(50),
                                                Hill_IDS(0),
                                                Hill_IDS(2),
                                                Hill_IDS(27, {0, 1, 2}),
                                                Hill_IDS(4),
                                                Hill_IDS(5),
                                                Hill_IDS(6, {0, 1, 2}),
                                                Hill_IDS(7),
                                                Hill_IDS(8),
                                                Hill_IDS(9),
                                                Hill_IDS(10),
                                                Hill_IDS(12),
                                                Hill_IDS(14),
                                                Hill_IDS(15),
                                                Hill_IDS(18),
                                                Hill_IDS(19, {0, 1, 2, 3}),
                                                Hill_IDS(21),
                                                Hill_IDS(22),
                                                Hill_IDS(23),
                                                Hill_IDS(24),
                                                Hill_IDS(26),
                                                Hill_IDS(28)};
    return table;
}

// Summed once and kept: 26 venues with one hill, two with three and one with four make 36.
int GameMetaData::GetHillsCount() {
    static const int count = [] {
        int total = 0;
        for (const Hill_IDS& entry : hill_cids()) total += static_cast<int>(entry.HIDs.size());
        return total;
    }();
    return count;
}

// Walks the hills venue by venue until the running count meets the index. Indices 0 to 9 fall on
// the ten single-hill venues at the front, 10 to 12 on hills 0 to 2 of CID 27, and 13 on CID 4. An
// index out of range gives CID and HID -1.
HillPick GameMetaData::GetHillPick(int index) {
    if (index >= 0) {
        int at = 0;
        for (const Hill_IDS& entry : hill_cids()) {
            for (int hid : entry.HIDs) {
                if (at++ == index) return HillPick(DataModel::HillType::BUILT_IN, entry.CID, hid);
            }
        }
    }
    Log::Info("XXXXXXX CHECK");
    return HillPick(DataModel::HillType::BUILT_IN, -1, -1);
}

// Here 10 gives CID 27 and 11 already gives CID 4, because hills are not counted. The pick names
// the venue's hill 0.
HillPick GameMetaData::GetComplexPick(int index) {
    if (index < 0 || index >= complexes_count) return HillPick(DataModel::HillType::BUILT_IN, -1, -1);
    return HillPick(DataModel::HillType::BUILT_IN, hill_cids()[static_cast<size_t>(index)].CID, 0);
}

std::string GameMetaData::GeneratePHP() {
    std::string text = "$hills_built_in = array ( \n";
    for (const Hill_IDS& entry : hill_cids()) {
        text += "array('" + std::to_string(entry.CID) + "', array(";
        for (size_t i = 0; i < entry.HIDs.size(); ++i) {
            if (i > 0) text += ", ";
            text += '\'' + std::to_string(entry.HIDs[i]) + '\'';
        }
        // Each venue line ends in a comma, also the last, which a PHP array accepts.
        text += ")),\n";
    }
    text += ");\n";
    Log::Info("PHP: " + text);
    return text;
}

std::string GameMetaData::CatalogueXml() { return CustomXmlSerialization::SerializeObject(hill_cids()); }
