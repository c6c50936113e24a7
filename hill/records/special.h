// Special: per-hill special options and the custom entries typed in the hill creator
// ("TL=50:80:0:2;CMD_AO=1"), parsed by Init into key/value lists.
#pragma once

#include <string>
#include <utility>
#include <vector>

// One parsed "TL" entry: between the distances `from` and `to` along the landing slope the
// surface line is raised linearly from `fromValue` to `toValue`.
struct Special_TL {
    float from = 0;
    float to = 0;
    float fromValue = 0;
    float toValue = 0;
};

struct Special {
    static constexpr const char* XmlName = "Special";

    bool hide_indicators = false;
    bool advanced_options = false;
    int inrunPhysicsVersion = 0;
    std::string customsString;
    // Not stored: the parsed entries.
    std::vector<std::pair<std::string, std::string>> customsList;
    std::vector<std::pair<std::string, std::vector<float>>> customs;

    void Init() { TranslateCustoms(); }
    void TranslateCustoms();
    std::vector<Special_TL> GetAllOf(const std::string& code) const;

    template <class V>
    void Members(V& v) {
        v.Field("hide_indicators", hide_indicators);
        v.Field("advanced_options", advanced_options);
        v.Field("inrunPhysicsVersion", inrunPhysicsVersion);
        v.Field("customsString", customsString);
    }
    bool operator==(const Special& o) const {
        return hide_indicators == o.hide_indicators && advanced_options == o.advanced_options &&
               inrunPhysicsVersion == o.inrunPhysicsVersion && customsString == o.customsString;
    }
};
