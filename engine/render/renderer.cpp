/*
 * Keeps track of the current renderer and gathers the frame's overlays, which SubmitOverlay queues
 * and EndFrame sorts, renders and clears.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"

#include <algorithm>

namespace {
Renderer* current = nullptr;
}

Renderer::Renderer() { current = this; }

Renderer::~Renderer() {
    // The newest renderer is the current one; destroying an older one must not unset it.
    if (current == this) current = nullptr;
}

Renderer* Renderer::Current() { return current; }

bool Renderer::FramesDrawn() { return current && current->DrawsFrames(); }

void Renderer::SubmitOverlay(const DrawList2D& list, int sortOrder, const Camera* camera) {
    if (list.Empty()) return;
    overlays.push_back({list, sortOrder, camera});
}

Image Renderer::ReadPixels() { return ReadPixels(0, 0, Screen::Width(), Screen::Height()); }

bool Renderer::Screenshot(const std::filesystem::path& path) {
    Image image = ReadPixels();
    if (image.Empty()) {
        Log::Error("NO FRAME TO SAVE AS " + path.string());
        return false;
    }
    return WritePng(image, path);
}

void Renderer::EndFrame() {
    // Stable, so overlays with equal sortOrder keep the order in which they were submitted.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Overlay& a, const Overlay& b) { return a.sortOrder < b.sortOrder; });
    Render(overlays);
    overlays.clear();
}
