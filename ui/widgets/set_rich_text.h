// SetRichText: a name on the results panel with its last word bold and upper-cased ("red fox
// <b>RUNS</b>"), behind an optional prefix.
#pragma once

#include "engine/core/component.h"

#include <string>
#include <string_view>

class SetRichText : public Component {
public:
    std::string nameHolder;

    void SetName(std::string_view name, std::string_view prefix);
    void Clear() { nameHolder.clear(); }
    bool GotNextName() const { return !nameHolder.empty(); }

    static std::string Compose(std::string_view name, std::string_view prefix);
};
