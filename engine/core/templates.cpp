/*
 * Keeps one table of builders by path for the whole process and runs the matching one for each new
 * object tree.
 */
#include "engine/core/templates.h"

#include "engine/core/assert.h"
#include "engine/core/log.h"

#include <map>

namespace {
std::map<std::string, Templates::Builder, std::less<>>& Table() {
    // Made on first call, so its order against other statics is no concern; std::less<> allows
    // string_view lookups.
    static std::map<std::string, Templates::Builder, std::less<>> table;
    return table;
}
}  // namespace

void Templates::Register(std::string path, Builder builder) {
    SKIJUMP_ASSERT(builder);
    Table()[std::move(path)] = std::move(builder);
}

bool Templates::Has(std::string_view path) { return Table().find(path) != Table().end(); }

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent) {
    auto it = Table().find(path);
    if (it == Table().end()) {
        Log::Error("UNKNOWN TEMPLATE " + std::string(path));
        return nullptr;
    }
    return it->second(parent);
}

void Templates::Clear() { Table().clear(); }
