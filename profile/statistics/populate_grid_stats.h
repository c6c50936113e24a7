// PopulateGridStats: the player's own statistics on the built-in hills, one row per hill in the
// game's order (short name, jumps, own record, the hill's record), then an empty row and the summary
// row. Built once, when the grid wakes, from rows made by `StatsRow`.
#pragma once

#include "engine/core/component.h"

#include <array>
#include <string>

class GameObject;

// The row template: four labels, named by the columns, laid side by side.
namespace StatsRow {

constexpr std::array<const char*, 4> Columns = {"Name", "Jumps", "Record", "HillRecord"};
constexpr float Height = 88;
constexpr float LargeFont = 48;
GameObject* Make(GameObject* parent);
// The four labels of a row in column order.
void Fill(GameObject& row, const std::array<std::string, 4>& texts);
// A column at the large font, left-aligned when asked (the summary's caption).
void Enlarge(GameObject& row, size_t column, bool left = false);

}  // namespace StatsRow

class PopulateGridStats : public Component {
public:
    void Awake() override;

    void Populate();

    float overallJumps = 0;
    bool allowInput = false;
};
