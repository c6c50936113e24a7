// PopulateGridStatsUser: another player's statistics on the built-in hills beside the local
// player's records, one row per hill in the game's order (short name, the user's jumps, the user's
// best distance, own record minus it), then an empty row and the summary. Built once, when the
// user info reply arrives, in rows made by `StatsRow`.
#pragma once

#include "engine/core/component.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

class PopulateGridStatsUser : public Component {
public:
    using Fields = std::vector<std::string>;

    static inline const glm::vec4 green{0x0E / 255.0f, 0x8C / 255.0f, 0x50 / 255.0f, 1};
    static inline const glm::vec4 red{0xC8 / 255.0f, 0x08 / 255.0f, 0x0E / 255.0f, 1};

    // Each line "complex id\thill id\tjumps\tbest distance".
    void Populate(const std::vector<std::string>& lines);
    // The first line of that hill, or none.
    static const Fields* FindUserHillData(const std::vector<Fields>& lines, int complexId, int hillId);

    float overallJumps = 0;
};
