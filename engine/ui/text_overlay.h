// TextOverlay: immediate-mode labels drawn over everything for one frame: a box at screen pixels
// with a font, size, colour, alpha and depth (higher depth on top). The fader texts and the
// developer tools call Label every frame they want a text shown.
#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

struct TextOverlayStyle {
    Font* font = nullptr;  // null: the shipped regular face
    float size = 32;       // pixels
    glm::vec4 color{1.0f};
    HorizontalAlignment alignment = HorizontalAlignment::LEFT;
    bool wrap = true;
};

class TextOverlay {
public:
    // The box's lower-left corner and size in screen pixels; the text starts at its top edge.
    static void Label(glm::vec2 position, glm::vec2 size, std::string text, const TextOverlayStyle& style,
                      float alpha = 1, int depth = 0);

    struct Entry {
        glm::vec2 position;
        glm::vec2 size;
        std::string text;
        TextOverlayStyle style;
        float alpha;
        int depth;
    };
    void Add(Entry entry) { entries.push_back(std::move(entry)); }
    const std::vector<Entry>& Entries() const { return entries; }
    // Builds this frame's labels, deepest last, and forgets them.
    void BuildAndClear(UiMesh& mesh);
    // Forgets this frame's labels unbuilt.
    void Clear() { entries.clear(); }

private:
    std::vector<Entry> entries;
};
