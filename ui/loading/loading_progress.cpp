/*
 * Keeps the two counts and, after each change, rewrites both texts on the start-up canvas.
 */
#include "ui/loading/loading_progress.h"

#include "engine/ui/text.h"
#include "foundation/startup/canvas_init_manager.h"

#include <cmath>

std::pair<std::string, std::string> LoadingProgress::Texts(int done, int all) {
    if (all <= 0) return {"0 %", ""};
    const double p = static_cast<double>(done) / all * 100.0;
    const long whole = std::lrint(p);
    // The rounded value is tested, so the texts can clear slightly early: 299 of 300 rounds to
    // 100. One of three gives "33 %" and "[1/3]".
    if (whole == 100) return {"", ""};
    return {std::to_string(whole) + " %", '[' + std::to_string(done) + '/' + std::to_string(all) + ']'};
}

void LoadingProgress::UpdateAll(int val) {
    all = val;
    Refresh();
}

void LoadingProgress::UpdateDone(int val) {
    done = val;
    Refresh();
}

void LoadingProgress::ResetCount() {
    all = done = 0;
    Refresh();
}

void LoadingProgress::Refresh() {
    CanvasInitManager* canvas = CanvasInitManager::Find();
    // The counts are already stored, so an update made without a canvas appears with the next one
    // that finds it.
    if (!canvas) return;
    const auto [percent, count] = Texts(done, all);
    if (Text* desc = canvas->desc.Get()) desc->SetText(percent);
    if (Text* desc1 = canvas->desc1.Get()) desc1->SetText(count);
}
