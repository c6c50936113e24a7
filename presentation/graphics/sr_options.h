// SROptions: render options set at run time; so far the main light's shadow map resolution is
// only kept for the render pipeline to read.
#pragma once

struct SROptions {
    static inline int MainLightShadowResolution = 2048;

    // Back to the value at program start; the process-state reset calls it.
    static void Reset() { MainLightShadowResolution = 2048; }
};
