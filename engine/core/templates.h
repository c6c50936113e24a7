// Templates: named object trees ("Required/ServerCOM", "Popups/Dialog") built on demand by
// registered builder functions. Subsystems register theirs at start-up through the app.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class GameObject;

class Templates {
public:
    using Builder = std::function<GameObject*(GameObject* parent)>;

    static void Register(std::string path, Builder builder);
    static bool Has(std::string_view path);
    // The new object's root, or null (with a log line) for an unknown path.
    static GameObject* Instantiate(std::string_view path, GameObject* parent = nullptr);
    static void Clear();
};
