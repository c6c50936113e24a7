#include "app/fader_drawer.h"

#include "engine/platform/screen.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/renderer.h"
#include "foundation/scenes/fader.h"

namespace {
// Above every canvas (the highest sorting orders the screens use are near 32767).
constexpr int FaderSortOrderBase = 1 << 20;
}  // namespace

void InstallFaderDrawer() {
    Fader::SetOverlayDrawer([](const FaderOverlay& overlay) {
        Renderer* renderer = Renderer::Current();
        if (!renderer || overlay.color.a <= 0.0f || overlay.rectangles.empty()) return;
        DrawList2D list;
        float height = static_cast<float>(Screen::Height());
        for (const glm::vec4& r : overlay.rectangles) {
            // The fader measures from the top of the screen; the overlay from the bottom.
            glm::vec2 min(r.x, height - r.y - r.w);
            glm::vec2 max(r.x + r.z, height - r.y);
            list.AddQuad(min, max, {0, 0}, {1, 1}, overlay.color);
        }
        renderer->SubmitOverlay(list, FaderSortOrderBase + overlay.depth);
    });
}
