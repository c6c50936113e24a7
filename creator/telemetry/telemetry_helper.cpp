/*
 * Pushes the shared record into each window content found in the scene; with no window open,
 * nothing is written.
 */
#include "creator/telemetry/telemetry_helper.h"

#include "creator/telemetry/telemetry.h"
#include "creator/telemetry/telemetry_window_manager.h"
#include "engine/core/game_object.h"

namespace TelemetryHelper {

void UpdateAllWindows() {
    for (TelemetryWindowManager* window : GameObject::FindObjectsOfType<TelemetryWindowManager>())
        window->Fill(Telemetry::telemetry);
}

}  // namespace TelemetryHelper
