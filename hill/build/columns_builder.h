// ColumnsBuilder: the support columns under a hill's in-run. Each of the hill's two column
// records is a row of equal columns whose tops reach up to the in-run's collision outline (the
// "Track&Flight" collider) above their feet. The hill's 3D model puts the holder under
// "INRUN_3D"; the hill creator shows the columns in its 2D model too.
#pragma once

#include "hill/build/decoration_object.h"
#include "hill/records/column_properties.h"
#include "hill/records/hill_data.h"

#include <glm/vec2.hpp>

#include <vector>

class ColumnsBuilder {
public:
    static constexpr float RayLength = 999;

    // "COLUMNSPARENT" holding the columns of `column1`, then of `column2`. `trackOutline` is the
    // in-run's collision polygon in venue coordinates.
    static DecorationObject AddColumns(const HillData& hill, const std::vector<glm::vec2>& trackOutline,
                                       bool creator2D);
    // Adds one record's row to `parentColumns`; the row ends at the first column that finds no
    // surface above either foot.
    static void AddColumn(const ColumnProperties& cl, const HillData& hill, const std::vector<glm::vec2>& trackOutline,
                          bool creator2D, DecorationObject& parentColumns);
};
