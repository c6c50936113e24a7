#include "creator/registry/entry_rows.h"

#include "creator/registry/entry_tables.h"
#include "hill/venue/hill_opened.h"

std::optional<HCMP::HCMProperty> Definition::Resolve() const {
    return std::visit(
        [](auto s) -> std::optional<HCMP::HCMProperty> {
            using S = decltype(s);
            if constexpr (std::is_same_v<S, NoCell>)
                return std::nullopt;
            else if constexpr (std::is_same_v<S, IndexUpTo>) {
                HCMP::HCMProperty index = HCMP::Get(HCMP::DefaultProperties::INDEX);
                index.max = static_cast<float>(s.max);
                return index;
            } else
                return HCMP::Get(s);
        },
        source);
}

HillComplexData* OpenVenue() { return HillOpened::current_complex ? &*HillOpened::current_complex : nullptr; }

HillData* CurrentHill() { return HillOpened::current_hill_mutable(); }

// K point and HS, then the in-run's profile points, the landing slope's, the in-run's lengths,
// the hill group, the rest of the in-run and of the landing slope, and the in-run physics version.
RegistryEntries AllHillCreatorEntries() {
    RegistryEntries entries = VenueEntries();
    Append(entries, SlopeSizeEntries());
    Append(entries, InRunPointEntries());
    Append(entries, SlopePointEntries());
    Append(entries, InRunLengthEntries());
    Append(entries, HillEntries());
    Append(entries, InRunEntries());
    Append(entries, SlopeEntries());
    Append(entries, InRunPhysicsVersionEntry());
    return entries;
}
