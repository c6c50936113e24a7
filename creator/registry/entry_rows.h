// Area creator/registry: the creator's registry of editable properties, its keys and the entry tables of a venue.
// The row form of the registry's entry tables: each table is a list of FieldRow over one record
// (the venue, its terrain, the current hill or one of its parts, an element of a list), and
// ToEntries turns the rows into registrable entries whose accessors find that record at the moment
// of each call. Used by the table sources of this folder only.
#pragma once

#include "creator/registry/registry_entry.h"
#include "hill/records/data_model.h"
#include "hill/records/hill_complex_data.h"

#include <cmath>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// Which definition a row's cell uses.
struct Definition {
    struct NoCell {};
    // A copy of the INDEX preset whose maximum is the last element of a list.
    struct IndexUpTo {
        int max;
    };
    std::variant<NoCell, HCMP::PropertiesType, HCMP::DefaultProperties, ItemType, IndexUpTo> source;

    std::optional<HCMP::HCMProperty> Resolve() const;
};

inline Definition Kind(HCMP::PropertiesType kind) { return {kind}; }
inline Definition Preset(HCMP::DefaultProperties preset) { return {preset}; }
inline Definition PerItem(ItemType item) { return {item}; }
inline Definition IndexUpTo(int max) { return {Definition::IndexUpTo{max}}; }
inline Definition NoCell() { return {Definition::NoCell{}}; }

// A field with its own reader and writer (a clamped setter, a change that asks first).
template <typename T>
struct Custom {
    UntypedValue (*get)(T&);
    ChangeOutcome (*set)(T&, const UntypedValue&);
};

// Where a row's value lives in its record.
template <typename T>
using Access = std::variant<int T::*, float T::*, DataModel::Countries T::*, int* (*)(T&), float* (*)(T&), Custom<T>>;

template <typename T>
struct FieldRow {
    ItemType item;
    // Null for an entry without a cell.
    const char* cell;
    Definition definition;
    Access<T> access;
    bool inHillHash = false;
    SelectedList selects = SelectedList::NONE;
    ClickAction onClick = ClickAction::NONE;
};

// Marks a row as part of the hill hash.
constexpr bool HASHED = true;

namespace entry_rows {

template <typename T>
struct Field {
    using Type = void;
};
template <typename T, typename F>
struct Field<F T::*> {
    using Type = F;
};
template <typename T, typename F>
struct Field<F* (*)(T&)> {
    using Type = F;
};

template <typename T>
UntypedValue Read(const Access<T>& access, T& record) {
    return std::visit(
        [&](auto a) -> UntypedValue {
            using A = decltype(a);
            if constexpr (std::is_same_v<A, Custom<T>>) {
                return a.get(record);
            } else if constexpr (std::is_member_object_pointer_v<A>) {
                return record.*a;
            } else {
                auto* field = a(record);
                return field ? UntypedValue(*field) : UntypedValue();
            }
        },
        access);
}

template <typename T>
ChangeOutcome Write(const Access<T>& access, T& record, const UntypedValue& value) {
    return std::visit(
        [&](auto a) -> ChangeOutcome {
            using A = decltype(a);
            if constexpr (std::is_same_v<A, Custom<T>>) {
                return a.set(record, value);
            } else {
                using F = typename Field<A>::Type;
                const F* given = std::get_if<F>(&value);
                if (!given) return ChangeOutcome::REFUSED;
                F* field = nullptr;
                if constexpr (std::is_member_object_pointer_v<A>)
                    field = &(record.*a);
                else
                    field = a(record);
                if (!field) return ChangeOutcome::REFUSED;
                *field = *given;
                return ChangeOutcome::CHANGED;
            }
        },
        access);
}

}  // namespace entry_rows

// The rows as entries under `parent`, with key index `index`, reading the record `find` returns
// at each call (none: the entry has no value and takes none).
template <typename T, typename Rows>
RegistryEntries ToEntries(const Rows& rows, ItemParentType parent, std::function<T*()> find, int index = 0) {
    RegistryEntries entries;
    for (const FieldRow<T>& row : rows) {
        RegistryEntry entry;
        entry.key = {parent, row.item, index};
        if (row.cell) entry.cell = row.cell;
        entry.definition = row.definition.Resolve();
        entry.get = [find, access = row.access]() -> UntypedValue {
            T* record = find();
            return record ? entry_rows::Read(access, *record) : UntypedValue();
        };
        entry.set = [find, access = row.access](const UntypedValue& value) {
            T* record = find();
            return record ? entry_rows::Write(access, *record, value) : ChangeOutcome::REFUSED;
        };
        entry.inHillHash = row.inHillHash;
        entry.selects = row.selects;
        entry.onClick = row.onClick;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The records of the open venue and its current hill, or null while none is open.
HillComplexData* OpenVenue();
HillData* CurrentHill();

// A part of the current hill (its in-run, a column row, its slope), or null while none is open.
template <auto Part>
auto* PartOfCurrentHill() {
    HillData* hill = CurrentHill();
    return hill ? &(hill->*Part) : nullptr;
}

inline void Append(RegistryEntries& to, RegistryEntries more) {
    for (RegistryEntry& entry : more) to.push_back(std::move(entry));
}
