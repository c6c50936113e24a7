// ItemsWrapper: a one-member record that stores a list as JSON text in the settings store, as
// {"items":[...]} with no white space (the season and custom-tournament hill lists, and lists
// of the online services). An entry type needs the JSON conversions to_json/from_json.
#pragma once

#include "engine/serial/json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

template <typename T>
struct ItemsWrapper {
    std::vector<T> items;

    std::string ToJson() const {
        Json json = Json::object();
        json["items"] = items;
        return WriteJson(json);
    }
    // Nothing for a text that is not such an object or whose entries do not read.
    static std::optional<ItemsWrapper> FromJson(std::string_view text) {
        std::optional<Json> json = ParseJson(text);
        if (!json || !json->is_object() || !json->contains("items") || !(*json)["items"].is_array())
            return std::nullopt;
        try {
            ItemsWrapper wrapper;
            wrapper.items = (*json)["items"].template get<std::vector<T>>();
            return wrapper;
        } catch (const Json::exception&) {
            return std::nullopt;
        }
    }
};
