// HelperFunctions: the query-string pairs of server requests, the server's line breaks, and
// lookups of named objects in a hierarchy or the loaded scenes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class GameObject;
class Transform;

class HelperFunctions {
public:
    // "&" + title + "=" + value; nothing is escaped (callers escape values that need it).
    static std::string FormatString(std::string_view title, std::string_view value);
    // "&" + title + "=" + the integers joined by ","; nothing is escaped.
    static std::string FormatStringIntArray(std::string_view title, const std::vector<int>& arr);
    // "&" + title + "=" + the values joined by ","; the whole pair is then URL-escaped.
    static std::string FormatStringFloat(std::string_view title, const std::vector<float>& arr);
    static std::string FormatStringInt(std::string_view title, const std::vector<int>& arr);
    static std::string FormatStringString(std::string_view title, const std::vector<std::string>& arr);
    // The server's "<br />", "<br/>", "</ br>" and "</br>" (lower case only) become "\r\n".
    static std::string ReplaceBRwithNewline(std::string_view txtVal);

    // The first object named `withName` in the hierarchy: the object itself first, then its
    // descendants depth first in child order, inactive ones included; null when none.
    static GameObject* getChildGameObject(GameObject& fromGameObject, std::string_view withName);
    static GameObject* getChildGameObject(Transform& fromTransform, std::string_view withName);
    // Every active object of the loaded scenes with this name.
    static std::vector<GameObject*> FindGameObjectsWithName(std::string_view name);
};
