/*
 * Derives the hill's figures from the in-run line, which runs from the top to the take-off edge,
 * and from the landing profile, and collects the figures of test jumps. A jump reports its
 * take-off first, then its landing, then its closing times and distance. The landing update does
 * not refresh the windows, because UpdateAsLast does so once the rest is stored.
 */
#include "creator/telemetry/hill_telemetry.h"

#include "competition/scoring/measurement_functions.h"
#include "creator/telemetry/telemetry_helper.h"
#include "engine/core/log.h"
#include "foundation/helpers/number_pattern.h"
#include "foundation/helpers/points_functions.h"
#include "hill/geometry/in_run_data.h"
#include "hill/geometry/slope_data.h"
#include "hill/records/hill_data.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using TelemetryValues::Missing;

// The first point of a line and its last.
glm::vec2 Front(const std::vector<glm::vec2>& line) { return line.empty() ? glm::vec2(0) : line.front(); }
// front() and back() are undefined on an empty vector, so an empty line reads as the origin.
glm::vec2 Back(const std::vector<glm::vec2>& line) { return line.empty() ? glm::vec2(0) : line.back(); }

float LineLength(const std::vector<glm::vec2>& line, size_t segments) {
    float length = 0;
    // Stops at whichever comes first, the segment count or the last point, so passing line.size()
    // measures the whole line.
    for (size_t i = 0; i < segments && i + 1 < line.size(); ++i) length += glm::distance(line[i], line[i + 1]);
    return length;
}

// Two directions compared as turns: 179 and -179 degrees lie 2 degrees apart, not 358.
float AngleBetween(float a, float b) {
    // fmod keeps the sign of its first operand, so both corrections are needed: 358 becomes -2 and
    // -358 becomes 2, and both give 2.
    float difference = std::fmod(a - b, 360.0f);
    if (difference > 180) difference -= 360;
    if (difference < -180) difference += 360;
    return std::abs(difference);
}

}  // namespace

void HillTelemetry::UpdateTelemetry(const HillData& HD, const InRunData& IRD, const SlopeData& SD) {
    kPoint = static_cast<float>(HD.construction.k_point);
    hillSize = static_cast<float>(HD.construction.hill_size);
    const std::vector<glm::vec2>& line = IRD.line;
    towerHeight = Front(line).y - SD.takeoffBase.y;
    const glm::vec3 K = MeasurementFunctions::GetPointData(SD.lineFromTakeoff, kPoint, glm::vec3(0)).point;
    const glm::vec2 edge = Back(line);
    // Heights are taken from the edge downwards: an edge at 60 and a K point at 10 give h = 50.
    h = edge.y - K.y;
    Zu = edge.y - SD.lowestPoint.y;
    n = std::abs(edge.x - K.x);
    inrunLength = LineLength(line, line.size());
    // The topmost segment stands for the whole in-run. The sign is turned so that downhill reads
    // positive, as in TryGetAngleOf.
    inrunAngle = line.size() >= 2 ? -PointsFunctions::PointsAngle(line[0], line[1]) : 0;
    // A table length set in the hill data wins. Otherwise the line is walked backwards from the
    // edge, so that the search starts on the table and ends where the in-run bends by more than 5
    // degrees.
    takeoffLength =
        HD.inrun.tableLength > 0 ? HD.inrun.tableLength : FindFlatSurfaceLength({line.rbegin(), line.rend()}, 5);
    takeoffAngle = -IRD.takeoffAngle;
    // These seeds let Add take the first speed as both extremes: the smaller of Missing and 92 is
    // 92, and so is the larger of -Missing and 92. The lists are not emptied here;
    // Telemetry::VenueBuilt replaces the whole record just before this call.
    takeOffVelocityMin = Missing;
    takeOffVelocityMax = -Missing;
    takeoffVelocityAvg = -Missing;
    landingVelocityMin = Missing;
    landingVelocityMax = -Missing;
    landingVelocityAvg = -Missing;
    takeoffHeight = IRD.takeoffPoint.y - SD.takeoffBase.y;
    landingAngle = TryGetAngleOf(kPoint, SD);
    landingAngleMin = Missing;
    // Measured a centimetre past the edge, on the first stretch of the profile.
    beta0 = TryGetAngleOf(0.01f, SD);
    betaK = TryGetAngleOf(kPoint, SD);
    betaL = TryGetAngleOf(hillSize, SD);
    PrintTelemetry();
}

void HillTelemetry::UpdateTelemetryOnTakeoff(float _velocity) {
    TelemetryValues::Add(takeOffVelocities, _velocity, takeOffVelocityMin, takeOffVelocityMax, takeoffVelocityAvg);
    TelemetryHelper::UpdateAllWindows();
}

void HillTelemetry::UpdateTelemetryOnLanding(float _velocity, float _angle) {
    landingAngleMin = std::min(landingAngleMin, _angle);
    TelemetryValues::Add(landingVelocities, _velocity, landingVelocityMin, landingVelocityMax, landingVelocityAvg);
}

void HillTelemetry::UpdateAsLast(float inrunTime, float flightTime, float landImpact, float landDist) {
    inrunTimes.push_back(inrunTime);
    flightTimes.push_back(flightTime);
    landingImpacts.push_back(landImpact);
    landingDistances.push_back(landDist);
    TelemetryHelper::UpdateAllWindows();
}

float HillTelemetry::FindFlatSurfaceLength(const std::vector<glm::vec2>& input, float maxDiff) {
    if (input.size() < 2) return 0;
    // Later segments are compared with this first direction and not with their neighbour, so a
    // gentle curve cannot drift past maxDiff unnoticed.
    const float a0 = PointsFunctions::PointsAngle(input[0], input[1]);
    size_t index = 1;
    for (size_t i = 1; i + 1 < input.size(); ++i) {
        if (AngleBetween(PointsFunctions::PointsAngle(input[i], input[i + 1]), a0) > maxDiff) break;
        // Holds the start of the last matching segment, whose own length is therefore left out.
        // With 1 m segments at 0, 1, 2 and 30 degrees and maxDiff 5, index ends at 2 and the
        // result is 2 m.
        index = i;
    }
    return LineLength(input, index);
}

float HillTelemetry::TryGetAngleOf(float dist, const SlopeData& SD) {
    const std::vector<glm::vec3>& line = SD.lineFromTakeoff;
    const PointData found = MeasurementFunctions::GetPointData(line, dist, glm::vec3(0));
    const size_t next = static_cast<size_t>(found.index) + 1;
    // The last point has no successor to form a segment with. The window shows FailedAngle as "-".
    if (line.size() < 2 || next >= line.size()) {
        Log::Error("EXCEPTION: no segment of the landing profile at " + NumberPattern::Format(dist, "0.##") + " m");
        return FailedAngle;
    }
    // The conversion to vec2 drops z, so the angle is measured in the profile's x-y plane.
    return -PointsFunctions::PointsAngle(glm::vec2(line[found.index]), glm::vec2(line[next]));
}

void HillTelemetry::PrintTelemetry() const {
    const auto item = [](const char* name, float value) {
        return std::string(name) + NumberPattern::Format(value, "0.##");
    };
    // Figures are logged raw, so a failed angle appears here as -99999.
    Log::Info("HILL TELEMETRY:  " + item("kPoint: ", kPoint) + item("  hillSize: ", hillSize) +
              item("  towerHeight: ", towerHeight) + item("  inrunLength: ", inrunLength) +
              item("  inrunAngle: ", inrunAngle) + item("  takeoffLength: ", takeoffLength) +
              item("  takeoffAngle: ", takeoffAngle) + item("  takeoffHeight: ", takeoffHeight) + item("  h: ", h) +
              item("  n: ", n) + item("  beta0: ", beta0) + item("  betaK: ", betaK) + item("  betaL: ", betaL) +
              item("  Zu: ", Zu));
}
