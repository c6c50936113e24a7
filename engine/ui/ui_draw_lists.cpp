#include "engine/ui/ui_draw_lists.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_overlay.h"
#include "engine/ui/ui_texture_cache.h"

#include <algorithm>
#include <cmath>

namespace {

float PixelsPerUnit(const glm::mat4& toScreen) {
    const float x = glm::length(glm::vec2(toScreen[0]));
    const float y = glm::length(glm::vec2(toScreen[1]));
    return std::max(x, y);
}

// UI in the world stands in it: hidden behind what is nearer, unless its material says otherwise.
DepthComparison WorldDepthTest(const Graphic& graphic) {
    const std::shared_ptr<const Material> material = graphic.GetMaterial();
    return material && material->uiDepthTest ? *material->uiDepthTest : DepthComparison::LESS_EQUAL;
}

// A world point's depth in the camera's depth buffer, 0 at the near plane and 1 at the far one.
float WindowDepth(const glm::mat4& viewProjection, const glm::vec3& world) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
    if (clip.w <= 1e-6f) return 1;
    return std::clamp(clip.z / clip.w * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace

void BuildCanvasMesh(Canvas& canvas, UiMesh& mesh) {
    const bool world = canvas.renderMode == RenderMode::WORLD_SPACE;
    const Camera* camera = canvas.worldCamera ? canvas.worldCamera : (world ? Camera::Main() : nullptr);
    if (world && !camera) return;
    const glm::mat4 viewProjection = world ? camera->ProjectionMatrix() * camera->ViewMatrix() : glm::mat4(1.0f);
    WalkCanvas(canvas, [&](const UiVisit& v) {
        UiDrawContext context;
        context.mesh = &mesh;
        context.alpha = v.alpha;
        const glm::mat4 toWorld = v.graphic->GetTransform().LocalToWorldMatrix();
        // World canvases are built in local units and projected corner by corner below.
        context.toScreen = world ? glm::mat4(1.0f) : toWorld;
        context.pixelsPerUnit = world ? 1.0f : PixelsPerUnit(toWorld);
        if (v.clip && !world) {
            // Rows scrolled out of a list's viewport cost nothing.
            const auto corners = v.graphic->Rect().GetWorldCorners();
            glm::vec2 lo{corners[0]}, hi{corners[0]};
            for (const glm::vec3& c : corners) {
                lo = glm::min(lo, glm::vec2(c));
                hi = glm::max(hi, glm::vec2(c));
            }
            if (hi.x < v.clip->min.x || hi.y < v.clip->min.y || lo.x > v.clip->max.x || lo.y > v.clip->max.y) return;
        }
        if (v.clip) {
            if (mesh.clips.empty() || mesh.clips.back().min != v.clip->min || mesh.clips.back().max != v.clip->max)
                mesh.clips.push_back(*v.clip);
            context.clip = int(mesh.clips.size()) - 1;
        }
        const size_t first = mesh.quads.size();
        v.graphic->Populate(context);
        if (!world) return;
        // A world canvas is seen through its camera; its quads land where the camera shows them.
        const DepthComparison depthTest = WorldDepthTest(*v.graphic);
        for (size_t i = first; i < mesh.quads.size(); ++i) {
            UiQuad& q = mesh.quads[i];
            q.depthTest = depthTest;
            for (size_t k = 0; k < q.corners.size(); ++k) {
                const glm::vec3 point(toWorld * glm::vec4(q.corners[k], 0, 1));
                q.corners[k] = glm::vec2(camera->WorldToScreenPoint(point));
                q.depth[k] = WindowDepth(viewProjection, point);
            }
        }
    });
}

void AppendMesh(const UiMesh& mesh, DrawList2D& list, UiTextureCache& textures) {
    int currentClip = -1;
    for (const UiQuad& q : mesh.quads) {
        SKIJUMP_ASSERT(q.clip >= -1 && q.clip < int(mesh.clips.size()));
        if (q.clip != currentClip) {
            if (currentClip >= 0) list.PopClipRect();
            if (q.clip >= 0) {
                const UiClip& c = mesh.clips[size_t(q.clip)];
                list.PushClipRect({c.min, c.max - c.min});
            }
            currentClip = q.clip;
        }
        const Texture* texture = q.texture;
        glm::vec2 uvMin = q.uvMin, uvMax = q.uvMax;
        if (q.font) {
            texture = textures.Atlas(*q.font);
            const glm::vec2 atlasSize{float(q.font->Atlas().Width()), float(q.font->Atlas().Height())};
            uvMin /= atlasSize;
            uvMax /= atlasSize;
        }
        list.SetDepthTest(q.depthTest);
        const Vertex2D bottomLeft{q.corners[0], uvMin, q.color, q.depth[0]};
        const Vertex2D bottomRight{q.corners[3], {uvMax.x, uvMin.y}, q.color, q.depth[3]};
        const Vertex2D topRight{q.corners[2], uvMax, q.color, q.depth[2]};
        const Vertex2D topLeft{q.corners[1], {uvMin.x, uvMax.y}, q.color, q.depth[1]};
        list.AddQuad(bottomLeft, bottomRight, topRight, topLeft, texture);
    }
    if (currentClip >= 0) list.PopClipRect();
}

void SubmitUi(const std::vector<Canvas*>& rootCanvases, TextOverlay& overlay, UiTextureCache& textures) {
    Renderer* renderer = Renderer::Current();
    // A headless run draws nothing, so the meshes would only be thrown away.
    if (!renderer || !renderer->DrawsFrames()) return overlay.Clear();
    // Every mesh is built before any list: glyphs added by a later label may grow a shared atlas,
    // and uvs are only final once all of them are in.
    std::vector<UiMesh> meshes(rootCanvases.size() + 1);
    for (size_t i = 0; i < rootCanvases.size(); ++i) BuildCanvasMesh(*rootCanvases[i], meshes[i]);
    overlay.BuildAndClear(meshes.back());
    DrawList2D list;
    for (size_t i = 0; i < meshes.size(); ++i) {
        if (meshes[i].quads.empty()) continue;
        list.Clear();
        AppendMesh(meshes[i], list, textures);
        if (i == rootCanvases.size()) {
            renderer->SubmitOverlay(list, TextOverlaySortOrder);
            continue;
        }
        const Canvas& canvas = *rootCanvases[i];
        const Camera* camera = canvas.renderMode == RenderMode::SCREEN_SPACE_CAMERA ? canvas.worldCamera : nullptr;
        renderer->SubmitOverlay(list, canvas.sortingOrder, camera);
    }
}
