/*
 * Turns an ObjectToLoad value into a template path and a live object through two arrays indexed by
 * that value: a constant table of names and folders, and the remembered references. GetInstance
 * looks in the second array first and falls back to Instantiate, which overwrites the slot.
 */
#include "foundation/scenes/object_resource.h"

#include "engine/core/game_object.h"
#include "engine/core/templates.h"

#include <array>

namespace {

struct TemplateEntry {
    const char* name;
    const char* folder;
};

// Row order is the enum's numbering: FLAG is 6, so it picks the row with index 6 and yields
// "Prefabs/Flag/flag". A new enumerator needs its row at the same position.
constexpr std::array<TemplateEntry, static_cast<size_t>(ObjectToLoad::COUNT)> Table = {{
    {"CanvasDialog", "Prefabs/"},
    {"ScoresManager", "Prefabs/"},
    {"CanvasRes", "Prefabs/"},
    {"Hill", "Prefabs/"},
    {"SkiJumper 2.0 v1", "Prefabs/Player/"},
    {"SkiJumper 2.0 v1 SKIN ONLY", "Prefabs/Player/"},
    {"flag", "Prefabs/Flag/"},
    {"CanvasLoadingScreen", "Prefabs/Screen/"},
    {"TerrainGenerator", "TerrainP/Quorvan/ProceduralTerrainGenerator/"},
}};

std::array<Ref<GameObject>, static_cast<size_t>(ObjectToLoad::COUNT)> instances;

size_t Index(ObjectToLoad value) { return static_cast<size_t>(value); }

}  // namespace

std::string ObjectResource::GetPrefabName(ObjectToLoad loadIt) { return Table[Index(loadIt)].name; }

std::string ObjectResource::GetPrefabPath(ObjectToLoad loadIt) {
    return std::string(Table[Index(loadIt)].folder) + Table[Index(loadIt)].name;
}

GameObject* ObjectResource::Instantiate(ObjectToLoad instantiateIt) {
    GameObject* created = Templates::Instantiate(GetPrefabPath(instantiateIt));
    if (created) created->SetName(GetPrefabName(instantiateIt));
    // Stored even when creation failed: the slot is then null and the next GetInstance tries
    // again.
    instances[Index(instantiateIt)] = created;
    return created;
}

GameObject* ObjectResource::GetInstance(ObjectToLoad it) {
    GameObject* existing = instances[Index(it)].Get();
    if (existing && !existing->IsDestroyRequested()) return existing;
    return Instantiate(it);
}

void ObjectResource::OpenTelemetryWindow() {
    if (telemetryWindowOpener) telemetryWindowOpener();
}

void ObjectResource::Reset() {
    instances = {};
    telemetryWindowOpener = nullptr;
}
