// DecorationsBuilder: all decorations of one built hill in the order the hill's model adds them:
// the columns, the in-run's fences, side shapes and stairs (under "INRUN_3D"), then the slope's
// fences (under "SLOPE_3D"). The render mode and the hill model decide which kinds are made.
#pragma once

#include "hill/decoration_object.h"
#include "hill/hill_data.h"
#include "hill/hill_model_builder.h"
#include "hill/mesh_generator.h"

#include <vector>

struct DecorationOptions {
    // RENDER_2D 0, RENDER_3D_SIMPLE 1, RENDER_3D_FULL 2.
    int renderMode = 2;
    // The hill creator's flat model.
    bool creator2D = false;
    // The hill creator's scene shows the columns in every render mode.
    bool creatorScene = false;
    TransparencyBudget* budget = nullptr;
};

struct HillDecorations {
    std::vector<DecorationObject> INRUN_3D;
    std::vector<DecorationObject> SLOPE_3D;
};

class DecorationsBuilder {
public:
    static HillDecorations Build(const HillData& hill, const BuiltHillModel& model, const DecorationOptions& options);
};
