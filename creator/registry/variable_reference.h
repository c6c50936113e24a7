// VariableReference: the reader and the writer of one registry entry. It owns both accessors;
// they own nothing of the venue and find their field at the moment of each call.
#pragma once

#include "creator/registry/untyped_value.h"

#include <functional>
#include <utility>

class VariableReference {
public:
    using Getter = std::function<UntypedValue()>;
    using Setter = std::function<ChangeOutcome(const UntypedValue&)>;

    VariableReference(Getter getter, Setter setter) : getter(std::move(getter)), setter(std::move(setter)) {}

    UntypedValue Get() const { return getter(); }
    ChangeOutcome Set(const UntypedValue& value) const { return setter(value); }

private:
    Getter getter;
    Setter setter;
};
