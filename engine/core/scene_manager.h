// Scenes by number. Each scene is built by a registered builder function; loading one replaces the
// active scene at the end of the frame (objects kept with DontDestroyOnLoad stay).
#pragma once

#include "engine/core/event.h"

#include <functional>
#include <string>
#include <vector>

class GameObject;

class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex(buildIndex), name(std::move(name)) {}
    int BuildIndex() const { return buildIndex; }
    const std::string& Name() const { return name; }
    const std::vector<GameObject*>& RootObjects() const { return roots; }

private:
    friend class World;
    friend class GameObject;
    int buildIndex;
    std::string name;
    std::vector<GameObject*> roots;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(int buildIndex, std::string name, Builder builder);
    static bool IsRegistered(int buildIndex);
    static std::string NameOf(int buildIndex);
    // Replaces the active scene at the end of this frame; the last request of a frame wins. Only a
    // registered scene loads.
    static void LoadScene(int buildIndex);
    static bool LoadPending();
    static Scene& GetActiveScene();
    static Event<Scene&>& SceneLoaded();
    static Event<Scene&>& SceneUnloaded();
};
