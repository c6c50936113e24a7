/*
 * Collects a hill's decorations into an in-run list and a slope list by asking one builder per
 * kind. Columns have their own condition; fences, side shapes and stairs follow only in full 3D.
 * Builders that return nothing leave no entry, and a hill without an in-run line gets two empty
 * lists.
 */
#include "hill/decorations_builder.h"

#include "hill/columns_builder.h"
#include "hill/fences_builder.h"
#include "hill/side_shapes_builder.h"
#include "hill/stairs_builder.h"

HillDecorations DecorationsBuilder::Build(const HillData& hill, const BuiltHillModel& model,
                                          const DecorationOptions& options) {
    HillDecorations result;
    if (model.inRun.InRun.empty()) return result;
    const float depth = hill.inrun.depth;
    if (options.renderMode > 0 || options.creatorScene) {
        result.INRUN_3D.push_back(ColumnsBuilder::AddColumns(hill, model.inRun.polygon, options.creator2D));
    }
    // Mode 1 stops here with the columns alone. The creator's 2D model stops here too, which is
    // why the calls below can pass false for it.
    if (options.renderMode != 2 || options.creator2D) return result;
    auto add = [](std::vector<DecorationObject>& to, std::optional<DecorationObject> built) {
        if (built) to.push_back(std::move(*built));
    };
    for (const FenceProperties& fence : hill.inrun.fences) {
        add(result.INRUN_3D, FencesBuilder::AddFence(fence, HillLoader::BezierType::NAJAZD, model.inRun, model.slope,
                                                     depth, false, options.budget));
    }
    for (size_t i = 0; i < hill.inrun.side_shapes.size(); ++i) {
        // The index counts every record, including those that yield no shape, so it stays the
        // record's place in the list.
        add(result.INRUN_3D, SideShapesBuilder::AddSide(hill.inrun.side_shapes[i], static_cast<int>(i), model.inRun,
                                                        depth, false, options.budget));
    }
    for (const StairsProperties& stairs : hill.inrun.stairs) {
        add(result.INRUN_3D, StairsBuilder::AddStairs(stairs, model.inRun, depth, false, options.budget));
    }
    if (model.slope.Slope.empty()) return result;
    for (const FenceProperties& fence : hill.slope.fences) {
        add(result.SLOPE_3D, FencesBuilder::AddFence(fence, HillLoader::BezierType::ZJAZD, model.inRun, model.slope,
                                                     depth, false, options.budget));
    }
    return result;
}
