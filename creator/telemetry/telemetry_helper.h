// TelemetryHelper: brings every telemetry window of the scene up to date with the current record;
// the record's updates call it when a jump adds figures worth showing.
#pragma once

namespace TelemetryHelper {

void UpdateAllWindows();

}  // namespace TelemetryHelper
