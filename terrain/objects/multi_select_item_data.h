// MultiSelectItemData: one entry of the creator's item picker: an object (id [folder, name]) or a
// folder (id [folder]) with its objects below it.
#pragma once

#include "engine/render/image.h"

#include <string>
#include <vector>

struct MultiSelectItemData {
    std::vector<std::string> id;
    std::string name;
    Image icon;
    std::vector<MultiSelectItemData> subfolder;
    int level = -1;

    // The identifier line of a picker tile: every part followed by ", ".
    std::string GetID() const {
        std::string text;
        for (const std::string& part : id) text += part + ", ";
        return text;
    }
    // The object reference a slot stores. The empty folder names itself by one part only, but a
    // slot is found free by the two-part empty reference, so that is what it gets.
    std::vector<std::string> GetIDStrArr() const {
        if (id.size() == 1 && id[0] == EmptyFolder) return {EmptyFolder, EmptyName};
        return id;
    }

    static constexpr const char* EmptyFolder = "Empty/";
    static constexpr const char* EmptyName = "Empty";
};
