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
};
