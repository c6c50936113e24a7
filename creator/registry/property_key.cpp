/*
 * Formats a property key for log messages, with the parent by name and the item and index as
 * numbers, for example "(INRUN, 12, 0)".
 */
#include "creator/registry/property_key.h"

namespace {

const char* ParentName(ItemParentType parent) {
    switch (parent) {
    case ItemParentType::COMPLEX: return "COMPLEX";
    case ItemParentType::HILL: return "HILL";
    case ItemParentType::INRUN: return "INRUN";
    case ItemParentType::SLOPE: return "SLOPE";
    case ItemParentType::OTHER: return "OTHER";
    }
    // Reached only by a value outside the listed parents.
    return "?";
}

}  // namespace

std::string ToString(const PropertyKey& key) {
    return std::string("(") + ParentName(key.parent) + ", " + std::to_string(static_cast<int>(key.item)) + ", " +
           std::to_string(key.index) + ")";
}
