// Area presentation/graphics: render quality and shadow options.
// RenderPipelineSettings: the quality level and shadow set-up the settings choose; the render
// pipeline reads them.
#pragma once

struct RenderPipelineSettings {
    static inline int qualityLevel = 1;
    static inline float shadowDistance = 300;
    static inline int shadowCascadeCount = 4;

    // Back to the values at program start; the process-state reset calls it.
    static void Reset() {
        qualityLevel = 1;
        shadowDistance = 300;
        shadowCascadeCount = 4;
    }
};
