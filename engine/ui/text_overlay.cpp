/*
 * Queues labels and later turns them all into glyph quads in one pass. Label adds to the overlay
 * owned by the UI module, and BuildAndClear sorts, lays out and then empties the queue, so a label
 * has to be queued again for the next build.
 */
#include "engine/ui/text_overlay.h"

#include "engine/ui/ui_module.h"

#include <algorithm>

void TextOverlay::Label(glm::vec2 position, glm::vec2 size, std::string text, const TextOverlayStyle& style,
                        float alpha, int depth) {
    UiModule::Get().Overlay().Add({position, size, std::move(text), style, alpha, depth});
}

void TextOverlay::BuildAndClear(UiMesh& mesh) {
    // The stable sort keeps labels of equal depth in the order they were added.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    for (const Entry& e : entries) {
        if (e.alpha <= 0 || e.text.empty()) continue;
        TextSettings s;
        s.font = e.style.font;
        s.size = e.style.size;
        s.color = e.style.color;
        s.color.a *= e.alpha;
        s.wrap = e.style.wrap;
        s.width = e.size.x;
        s.alignment = e.style.alignment;
        const TextBlock block = LayoutText(e.text, s);
        // Text hangs down from its origin, so a box at y 100 with height 40 starts at 140.
        const glm::vec2 origin{e.position.x, e.position.y + e.size.y};
        for (const TextQuad& q : block.quads) {
            if (!q.font) continue;
            UiQuad quad;
            const glm::vec2 lo = origin + q.min, hi = origin + q.max;
            // AppendMesh pairs corners with uvs by index, so this order must hold.
            quad.corners = {lo, glm::vec2(lo.x, hi.y), hi, glm::vec2(hi.x, lo.y)};
            // Atlas pixels, normalised when the mesh becomes a draw list.
            quad.uvMin = glm::vec2(q.atlasPosition.x, q.atlasPosition.y + q.atlasSize.y);
            quad.uvMax = glm::vec2(q.atlasPosition.x + q.atlasSize.x, q.atlasPosition.y);
            quad.color = q.color;
            quad.font = q.font;
            mesh.quads.push_back(quad);
        }
    }
    entries.clear();
}
