// NamedValues: the name a special cell shows for its value ("FAST", "3D TERRAIN", "L&R"): the
// property's own list, chosen by the item of its key, else the list of its definition's preset.
#pragma once

#include "creator/properties/hcmp.h"
#include "creator/registry/property_key.h"

#include <string>

class NamedValues {
public:
    // The value truncated toward zero indexes the list; an index outside it gives "ERROR".
    static std::string Name(const PropertyKey& key, const HCMP::HCMProperty& property, float value);
};
