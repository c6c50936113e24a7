#include "creator/registry/entry_rows.h"
#include "creator/registry/entry_tables.h"

#include <string>

namespace {

// A profile array holds start, start handle, end, end handle, while its cells number the points
// along the curve (0 start, 1 start handle, 2 end handle, 3 end): elements 2 and 3 swap digits.
constexpr int CellDigitOfElement[] = {0, 1, 3, 2};

}  // namespace

RegistryEntries ProfilePointEntries(ItemParentType parent, const char* cellPrefix,
                                    std::optional<BezierPoints> HillConstruction::*profile) {
    RegistryEntries entries;
    for (int element = 0; element < 4; ++element) {
        for (int axis = 0; axis < 2; ++axis) {
            // Both coordinates as one float; a point part is written in place, keeping the other.
            const auto coordinate = [element, axis, profile]() -> float* {
                HillData* hill = CurrentHill();
                if (!hill) return nullptr;
                std::optional<BezierPoints>& points = hill->construction.*profile;
                if (!points || element >= static_cast<int>(points->size())) return nullptr;
                return axis == 0 ? &(*points)[element].x : &(*points)[element].y;
            };
            RegistryEntry entry;
            entry.key = {parent, static_cast<ItemType>(static_cast<int>(ItemType::POINT_0_X) + 2 * element + axis), 0};
            entry.cell = std::string(cellPrefix) + std::to_string(CellDigitOfElement[element]) +
                         (axis == 0 ? "X" : "Y") + "Value";
            entry.definition = HCMP::Get(HCMP::DefaultProperties::NO_LIMITS);
            entry.get = [coordinate]() -> UntypedValue {
                const float* value = coordinate();
                return value ? UntypedValue(*value) : UntypedValue();
            };
            entry.set = [coordinate](const UntypedValue& value) {
                float* field = coordinate();
                const float* given = std::get_if<float>(&value);
                if (!field || !given) return ChangeOutcome::REFUSED;
                *field = *given;
                return ChangeOutcome::CHANGED;
            };
            entry.inHillHash = true;
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}
