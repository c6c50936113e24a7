// Properities_FreeObject: the marker on the root of every free object the terrain builds, naming
// the venue slot it was built from. The creator's arrange tools find and save objects by it.
#pragma once

#include "engine/core/component.h"

#include <cstdint>

class Properities_FreeObject : public Component {
public:
    int32_t arrayID = 0;
};
