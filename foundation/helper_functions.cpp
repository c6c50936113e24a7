/*
 * Builds query-string pairs for server requests, rewrites the server's line breaks and finds
 * objects by name. The list formatters share Joined and differ in how a value becomes text and
 * whether the finished pair goes through EscapeUrl. Both child lookups end in the same recursive
 * search.
 */
#include "foundation/helper_functions.h"

#include "engine/core/game_object.h"
#include "foundation/invariant_text.h"

namespace {

// Form encoding: letters, digits and "*-._" stay, a space becomes "+", the rest %XX of UTF-8.
std::string EscapeUrl(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // A plain char may be signed; the unsigned copy keeps the shifts and table lookups below
        // within 0..15 for bytes above 127.
        auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' || c == '.' || c == '_') {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            // The high four bits come first: byte 0xC3 gives "%C3".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

template <typename T, typename F>
std::string Joined(std::string_view title, const std::vector<T>& values, F text) {
    // An empty list still yields the pair, with nothing after the "=".
    std::string out = "&" + std::string(title) + "=";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        out += text(values[i]);
    }
    return out;
}

// Returns at the first match, so among objects sharing a name the one met earliest hides the
// others.
GameObject* FindInHierarchy(GameObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (Transform* child : object.transform.Children())
        if (GameObject* found = FindInHierarchy(child->Owner(), name)) return found;
    return nullptr;
}

} // namespace

std::string HelperFunctions::FormatString(std::string_view title, std::string_view value) {
    return "&" + std::string(title) + "=" + std::string(value);
}

std::string HelperFunctions::FormatStringIntArray(std::string_view title, const std::vector<int>& arr) {
    // {1, 2} under "ids" gives "&ids=1,2".
    return Joined(title, arr, [](int v) { return IntToText(v); });
}

std::string HelperFunctions::FormatStringFloat(std::string_view title, const std::vector<float>& arr) {
    return EscapeUrl(Joined(title, arr, [](float v) { return FloatToText(v); }));
}

std::string HelperFunctions::FormatStringInt(std::string_view title, const std::vector<int>& arr) {
    // Escaping covers the separators too: {1, 2} under "ids" gives "%26ids%3D1%2C2", not a pair
    // that can be appended as it stands.
    return EscapeUrl(Joined(title, arr, [](int v) { return IntToText(v); }));
}

std::string HelperFunctions::FormatStringString(std::string_view title, const std::vector<std::string>& arr) {
    return EscapeUrl(Joined(title, arr, [](const std::string& v) { return v; }));
}

std::string HelperFunctions::ReplaceBRwithNewline(std::string_view txtVal) {
    static constexpr std::string_view forms[] = {"<br />", "<br/>", "</ br>", "</br>"};
    std::string text(txtVal);
    // One full pass for each spelling, each working on the result of the pass before.
    for (std::string_view form : forms) {
        std::string out;
        size_t at = 0;
        // `at` moves past each match, so the inserted line break is not scanned again in this
        // pass.
        for (size_t found; (found = text.find(form, at)) != std::string::npos; at = found + form.size())
            out += text.substr(at, found - at) + "\r\n";
        // The tail after the last match, or the whole text when there was none.
        out += text.substr(at);
        text = std::move(out);
    }
    return text;
}

GameObject* HelperFunctions::getChildGameObject(GameObject& fromGameObject, std::string_view withName) {
    return FindInHierarchy(fromGameObject, withName);
}

GameObject* HelperFunctions::getChildGameObject(Transform& fromTransform, std::string_view withName) {
    return FindInHierarchy(fromTransform.Owner(), withName);
}

std::vector<GameObject*> HelperFunctions::FindGameObjectsWithName(std::string_view name) {
    std::vector<GameObject*> result;
    for (GameObject* object : GameObject::AllObjects(false))
        if (object->Name() == name) result.push_back(object);
    return result;
}
