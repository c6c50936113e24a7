// SkinColors: the 15 outfit colours of a jumper profile (0 skis, 2 helmet, 4 shirt, 5 sleeves,
// 7 gloves, 9 trousers, 13 boots; the other slots are carried along).
#pragma once

#include "engine/serial/json.h"
#include "hill/records/color_s.h"

#include <vector>

struct SkinColors {
    static constexpr size_t ColorsCount = 15;

    std::vector<ColorS> colors = std::vector<ColorS>(ColorsCount);

    // A list of another length keeps the colours it has, cut or padded with (0, 0, 0, 0).
    void Setup();

    Json ToJson() const;
    static SkinColors FromJson(const Json& json);
};
