// Small readers shared by the jumper profile records: a member that is present must have the
// right kind, or the stored profile counts as unreadable; a missing member keeps its default.
#pragma once

#include "engine/serial/json.h"

#include <stdexcept>

struct ProfileJsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename T>
void ReadMember(const Json& json, const char* name, T& out) {
    auto found = json.find(name);
    if (found == json.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) throw ProfileJsonError(name);
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!found->is_number()) throw ProfileJsonError(name);
    }
    out = found->template get<T>();
}
