// HelperFunctions: the query-string pairs of server requests, the server's line breaks, and
// lookups of named objects in a hierarchy or the loaded scenes.
#pragma once

#include "hill/records/vector2_s.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Button;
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

    // The first active button of the hierarchy (the object itself first) stops taking presses;
    // the results screen does so with its next-hill button once it was pressed.
    static void DisableButtonOnPress(GameObject& go);
    static void DisableButtonOnPress(Transform& tr);
    static void DisableButtonOnPress(Button& btn);

    // Debug printers: each builds "array:" + the entries, each followed by a separator, logs
    // title + "[Length: " + count + "] : " + that text when `print` is set, and returns the text.
    static std::string Print(const std::vector<std::vector<int>>& arr, std::string_view title = "PRINT",
                             bool print = true);
    static std::string Print(const std::vector<std::vector<float>>& arr, std::string_view title = "PRINT",
                             bool print = true);
    // A list of 3D vectors; above 50 entries each starts with its index in brackets.
    static std::string Print(const std::vector<glm::vec3>& arr, std::string_view title = "PRINT", bool print = true);
    // An array of 3D vectors: a tab after the last entry, no indices.
    static std::string Print(std::span<const glm::vec3> arr, std::string_view title = "PRINT", bool print = true);
    // Each inner array is printed (and logged) on its own.
    static std::string Print(const std::vector<std::vector<glm::vec3>>& arr, std::string_view title = "PRINT",
                             bool print = true);
    static std::string Print(const std::vector<glm::vec2>& arr, std::string_view title = "PRINT", bool print = true);
    static std::string Print(const std::vector<float>& arr, std::string_view title = "PRINT", bool print = true);
    static std::string Print(const std::vector<int>& arr, std::string_view title = "PRINT", bool print = true);
    static std::string Print(const std::vector<std::string>& arr, std::string_view title = "PRINT", bool print = true);
    static std::string Print(const std::vector<Vector2S>& arr, std::string_view title = "PRINT", bool print = true);
    // A grid: for each column, each row "row column value"; the log line gives rows and columns.
    static std::string PrintMap(const std::vector<std::vector<float>>& map, std::string_view title = "PRINT",
                                bool print = true);
    static std::string Print(glm::vec2 vec, std::string_view title = "PRINT", bool print = true);
    static void Print(int nr, std::string_view preText = "XDEX");
    // "new byte[] { 1, 2, }"; logs nothing.
    static std::string PrintByteArray(const std::vector<uint8_t>& bytes);
};
