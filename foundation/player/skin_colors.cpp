/*
 * Stores the colour list as an array of r, g, b, a objects and brings it to the fixed length after
 * a read.
 */
#include "foundation/player/skin_colors.h"

#include "foundation/player/profile_json.h"

void SkinColors::Setup() { colors.resize(ColorsCount, ColorS(0, 0, 0, 0)); }

Json SkinColors::ToJson() const {
    Json list = Json::array();
    for (const ColorS& c : colors) {
        Json color = Json::object();
        color["r"] = c.r;
        color["g"] = c.g;
        color["b"] = c.b;
        color["a"] = c.a;
        list.push_back(color);
    }
    Json json = Json::object();
    json["colors"] = list;
    return json;
}

SkinColors SkinColors::FromJson(const Json& json) {
    SkinColors sc;
    auto found = json.find("colors");
    if (found != json.end() && found->is_array()) {
        // Drops the default colours so that stored ones replace them. Twelve stored entries then
        // gain three of (0, 0, 0, 0) in Setup; of twenty, the first 15 remain. Without an array
        // the defaults stay.
        sc.colors.clear();
        for (const Json& entry : *found) {
            if (!entry.is_object()) throw ProfileJsonError("colors");
            ColorS c;
            ReadMember(entry, "r", c.r);
            ReadMember(entry, "g", c.g);
            ReadMember(entry, "b", c.b);
            ReadMember(entry, "a", c.a);
            sc.colors.push_back(c);
        }
    }
    sc.Setup();
    return sc;
}
