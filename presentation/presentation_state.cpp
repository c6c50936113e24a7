#include "presentation/presentation_state.h"

#include "presentation/graphics/render_pipeline_settings.h"
#include "presentation/graphics/sr_options.h"

void ResetPresentationState() {
    RenderPipelineSettings::Reset();
    SROptions::Reset();
}
