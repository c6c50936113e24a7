/*
 * Static access to the scene state held by the current World: builders by number, the pending
 * request, the active scene and the events.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/assert.h"
#include "engine/core/world.h"

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    // Registering a number again replaces its name and builder.
    World::Current().sceneTable[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) { return World::Current().sceneTable.count(buildIndex) > 0; }

std::string SceneManager::NameOf(int buildIndex) {
    auto& table = World::Current().sceneTable;
    // find() leaves the table as it is, where operator[] would add an entry.
    auto it = table.find(buildIndex);
    return it == table.end() ? std::string() : it->second.name;
}

void SceneManager::LoadScene(int buildIndex) {
    SKIJUMP_ASSERT(IsRegistered(buildIndex));
    World::Current().pendingScene = buildIndex;
}
// Asks whether a request is waiting; starts nothing.
bool SceneManager::LoadPending() { return World::Current().pendingScene.has_value(); }
Scene& SceneManager::GetActiveScene() { return World::Current().ActiveScene(); }
Event<Scene&>& SceneManager::SceneLoaded() { return World::Current().sceneLoaded; }
Event<Scene&>& SceneManager::SceneUnloaded() { return World::Current().sceneUnloaded; }
