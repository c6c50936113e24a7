/*
 * Builds query-string pairs, converts line-break tags, searches object hierarchies and turns
 * containers into debug text. The array pairs are put together by Joined, and the float, int and
 * string forms then pass the finished pair through FormEscape. Most list printers hand a per-entry
 * formatter to PrintList, which lets Printed build the text and Logged write it to the log and
 * give it back. The code keeps no state between calls.
 */
#include "foundation/helpers/helper_functions.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "foundation/helpers/form_encoding.h"
#include "foundation/helpers/invariant_text.h"

#include <algorithm>

namespace {

// Title "a" with the values 1 and 2 gives "&a=1,2"; an empty list still gives the bare "&a=". The
// callback turns one value into its text, and nothing is escaped at this stage.
template <typename T, typename F>
std::string Joined(std::string_view title, const std::vector<T>& values, F text) {
    std::string out = '&' + std::string(title) + '=';
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += text(values[i]);
    }
    return out;
}

// The first separator goes behind each entry except the last, which gets the second one: 1 and 2
// with ", " and "; " give "array:1, 2; ". An empty container gives just "array:". The callback
// receives the entry and its zero-based index.
template <typename T, typename F>
std::string Printed(const T& entries, std::string_view between, std::string_view after, F entryText) {
    std::string text = "array:";
    size_t count = std::size(entries);
    size_t i = 0;
    for (const auto& entry : entries) {
        text += entryText(entry, i);
        // The increment comes before the comparison, so i equals count exactly when the last entry
        // has been written.
        text += ++i < count ? between : after;
    }
    return text;
}

// The text comes back whether or not it was logged. The length is passed as text because PrintMap
// puts two numbers there, rows and columns.
std::string Logged(std::string text, std::string_view title, std::string_view length, bool print) {
    if (print) Log::Info(std::string(title) + "[Length: " + std::string(length) + "] : " + text);
    return text;
}

// The logged length counts the outer entries only, so a nested list reports how many inner lists
// it has.
template <typename T, typename F>
std::string PrintList(const T& entries, std::string_view title, bool print, std::string_view between,
                      std::string_view after, F entryText) {
    return Logged(Printed(entries, between, after, entryText), title, std::to_string(std::size(entries)), print);
}

std::string Vec3Text(const glm::vec3& v) { return FloatToText(v.x) + " " + FloatToText(v.y) + " " + FloatToText(v.z); }

// Recurses one call per level and stops at the first match, so a later object of the same name is
// not reached. Names must match exactly, including case.
GameObject* FindInHierarchy(GameObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (Transform* child : object.transform.Children())
        if (GameObject* found = FindInHierarchy(child->Owner(), name)) return found;
    return nullptr;
}

}  // namespace

std::string HelperFunctions::FormatString(std::string_view title, std::string_view value) {
    return '&' + std::string(title) + '=' + std::string(value);
}

std::string HelperFunctions::FormatStringIntArray(std::string_view title, const std::vector<int>& arr) {
    return Joined(title, arr, [](int v) { return IntToText(v); });
}

std::string HelperFunctions::FormatStringFloat(std::string_view title, const std::vector<float>& arr) {
    // Escaping runs over the joined pair, so its own "&", "=" and "," are escaped too: title "a"
    // with 1.5 and 2 gives "%26a%3D1.5%2C2".
    return FormEscape(Joined(title, arr, [](float v) { return FloatToText(v); }));
}

std::string HelperFunctions::FormatStringInt(std::string_view title, const std::vector<int>& arr) {
    return FormEscape(Joined(title, arr, [](int v) { return IntToText(v); }));
}

std::string HelperFunctions::FormatStringString(std::string_view title, const std::vector<std::string>& arr) {
    return FormEscape(Joined(title, arr, [](const std::string& v) { return v; }));
}

// One pass does what one pass per form would: no form begins another, and the "\r\n" put in
// cannot join its neighbours into a form.
std::string HelperFunctions::ReplaceBRwithNewline(std::string_view txtVal) {
    static constexpr std::string_view forms[] = {"<br />", "<br/>", "</ br>", "</br>"};
    std::string text;
    text.reserve(txtVal.size());
    // Marks the first character not yet copied. Each round copies up to the next "<" and then
    // steps past a whole form or past that single character, so the loop always moves forward.
    size_t at = 0;
    for (size_t open; (open = txtVal.find('<', at)) != std::string_view::npos;) {
        text.append(txtVal, at, open - at);
        const std::string_view rest = txtVal.substr(open);
        const auto form = std::find_if(std::begin(forms), std::end(forms),
                                       [rest](std::string_view f) { return rest.starts_with(f); });
        if (form == std::end(forms)) {
            // Only the bracket is consumed, so a form starting right behind it is still found:
            // "<<br/>" gives "<" and a line break.
            text += '<';
            at = open + 1;
        } else {
            text += "\r\n";
            at = open + form->size();
        }
    }
    // Copies what follows the last bracket or form, or the whole text when there was no "<". When
    // the text ended with a form, at equals its size and nothing is added.
    text.append(txtVal, at);
    return text;
}

GameObject* HelperFunctions::getChildGameObject(GameObject& fromGameObject, std::string_view withName) {
    return FindInHierarchy(fromGameObject, withName);
}

GameObject* HelperFunctions::getChildGameObject(Transform& fromTransform, std::string_view withName) {
    return FindInHierarchy(fromTransform.Owner(), withName);
}

void HelperFunctions::DisableButtonOnPress(GameObject& go) {
    // A hierarchy in which no button is found is left as it is.
    if (Button* button = go.GetComponentInChildren<Button>()) DisableButtonOnPress(*button);
}

// Goes through the object overload, so the button may sit on a descendant of the transform and not
// only on its own object.
void HelperFunctions::DisableButtonOnPress(Transform& tr) { DisableButtonOnPress(tr.Owner()); }

void HelperFunctions::DisableButtonOnPress(Button& btn) { btn.SetInteractable(false); }

std::vector<GameObject*> HelperFunctions::FindGameObjectsWithName(std::string_view name) {
    std::vector<GameObject*> result;
    for (GameObject* object : GameObject::AllObjects(false))
        if (object->Name() == name) result.push_back(object);
    return result;
}

// Each number brings its own trailing space, ahead of the separator: {1, 2} and {3} give "array:1
// 2 ; 3 , ".
std::string HelperFunctions::Print(const std::vector<std::vector<int>>& arr, std::string_view title, bool print) {
    return PrintList(arr, title, print, "; ", ", ", [](const std::vector<int>& a, size_t) {
        std::string t;
        for (int v : a) t += IntToText(v) + " ";
        return t;
    });
}

std::string HelperFunctions::Print(const std::vector<std::vector<float>>& arr, std::string_view title, bool print) {
    return PrintList(arr, title, print, "; ", ", ", [](const std::vector<float>& a, size_t) {
        std::string t;
        for (float v : a) t += FloatToText(v) + " ";
        return t;
    });
}

std::string HelperFunctions::Print(const std::vector<glm::vec3>& arr, std::string_view title, bool print) {
    // Decided once for the whole list: 50 entries print without indices, while with 51 the first
    // one starts with "[0] ".
    bool indexed = arr.size() > 50;
    return PrintList(arr, title, print, "; ", ", ", [indexed](const glm::vec3& v, size_t i) {
        return (indexed ? '[' + std::to_string(i) + "] " : std::string()) + Vec3Text(v);
    });
}

std::string HelperFunctions::Print(std::span<const glm::vec3> arr, std::string_view title, bool print) {
    return PrintList(arr, title, print, "; ", "\t", [](const glm::vec3& v, size_t) { return Vec3Text(v); });
}

std::string HelperFunctions::Print(const std::vector<std::vector<glm::vec3>>& arr, std::string_view title, bool print) {
    std::string text;
    // The explicit span selects the overload that ends with a tab; passing the vector itself would
    // select the one with indices and a closing comma. The tab is what parts one non-empty inner
    // array from the next "array:".
    for (const auto& inner : arr) text += Print(std::span<const glm::vec3>(inner));
    return Logged(text, title, std::to_string(arr.size()), print);
}

std::string HelperFunctions::Print(const std::vector<glm::vec2>& arr, std::string_view title, bool print) {
    return PrintList(arr, title, print, "; ", ", ",
                     [](const glm::vec2& v, size_t) { return FloatToText(v.x) + " " + FloatToText(v.y); });
}

// Flat lists swap the separators of the nested ones, with commas between entries and a semicolon
// at the end: 1.5 and 2 give "array:1.5, 2; ".
std::string HelperFunctions::Print(const std::vector<float>& arr, std::string_view title, bool print) {
    return PrintList(arr, title, print, ", ", "; ", [](float v, size_t) { return FloatToText(v); });
}

std::string HelperFunctions::Print(const std::vector<int>& arr, std::string_view title, bool print) {
    return PrintList(arr, title, print, ", ", "; ", [](int v, size_t) { return IntToText(v); });
}

std::string HelperFunctions::Print(const std::vector<std::string>& arr, std::string_view title, bool print) {
    return PrintList(arr, title, print, ", ", "; ", [](const std::string& v, size_t) { return v; });
}

std::string HelperFunctions::Print(const std::vector<Vector2S>& arr, std::string_view title, bool print) {
    return PrintList(arr, title, print, "; ", ", ",
                     [](const Vector2S& v, size_t) { return FloatToText(v.x) + " : " + FloatToText(v.y); });
}

std::string HelperFunctions::PrintMap(const std::vector<std::vector<float>>& map, std::string_view title, bool print) {
    size_t rows = map.size();
    // The first row sets the column count for the whole grid. Every other row needs at least that
    // many entries, since the cells are read without a bounds check; anything beyond is not
    // printed.
    size_t columns = rows > 0 ? map[0].size() : 0;
    std::vector<std::string> cells;
    // Columns form the outer loop, so a grid of two rows and two columns is listed as cells 0 0, 1
    // 0, 0 1, 1 1.
    for (size_t j = 0; j < columns; ++j)
        for (size_t i = 0; i < rows; ++i)
            cells.push_back(std::to_string(i) + " " + std::to_string(j) + " " + FloatToText(map[i][j]));
    std::string text = Printed(cells, "; ", ", ", [](const std::string& cell, size_t) { return cell; });
    return Logged(text, title, std::to_string(rows) + " " + std::to_string(columns), print);
}

// A single vector has its own "vec:" prefix and always reports the length 1.
std::string HelperFunctions::Print(glm::vec2 vec, std::string_view title, bool print) {
    return Logged("vec:" + FloatToText(vec.x) + " " + FloatToText(vec.y) + "; ", title, "1", print);
}

// Unlike the overloads that return text, this one has no switch and logs on every call.
void HelperFunctions::Print(int nr, std::string_view preText) {
    Log::Info(std::string(preText) + ": " + IntToText(nr));
}

std::string HelperFunctions::PrintByteArray(const std::vector<uint8_t>& bytes) {
    std::string text = "new byte[] { ";
    // std::to_string widens the byte to an integer, so 65 prints as "65" and not as a letter. An
    // empty list gives "new byte[] { }".
    for (uint8_t b : bytes) text += std::to_string(b) + ", ";
    return text + "}";
}
