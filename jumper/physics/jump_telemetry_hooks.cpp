/*
 * Keeps one shared set of hooks; Reset empties every one.
 */
#include "jumper/physics/jump_telemetry_hooks.h"

namespace {

JumpTelemetryHooks hooks;

}  // namespace

JumpTelemetryHooks& JumpTelemetryHooks::Current() { return hooks; }

void JumpTelemetryHooks::Reset() { hooks = {}; }
