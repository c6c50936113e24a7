/*
 * Replaces a canvas when the screen turns: Watch records the orientation it was built for, and
 * Update compares it each time.
 */
#include "ui/layout/rebuild_on_turn.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/platform/screen.h"

#include <utility>

// A square screen counts as portrait.
bool RebuildOnTurn::Landscape() { return Screen::Width() > Screen::Height(); }

void RebuildOnTurn::Watch(GameObject& canvas, std::string leavingName, std::function<void()> rebuild,
                          std::function<void(GameObject& canvas)> beforeLeaving) {
    RebuildOnTurn* watch = canvas.AddComponent<RebuildOnTurn>();
    watch->builtLandscape = Landscape();
    watch->leavingName = std::move(leavingName);
    watch->rebuild = std::move(rebuild);
    watch->beforeLeaving = std::move(beforeLeaving);
}

void RebuildOnTurn::Update() {
    if (Landscape() == builtLandscape) return;
    GameObject& canvas = GetGameObject();
    // Runs while the canvas still has its own name and is not yet destroyed, so its state can be
    // read.
    if (beforeLeaving) beforeLeaving(canvas);
    canvas.SetName(leavingName);
    Destroy(&canvas);
    // The component goes with its canvas; the rebuild is held apart from it.
    const std::function<void()> build = rebuild;
    // This watch ends with the old canvas, so the rebuild has to call Watch again for the next
    // turn.
    build();
}
