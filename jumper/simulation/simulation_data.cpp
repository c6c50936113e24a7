/*
 * Stores test-jump distances per wind and jumper, reads and writes them as XML, and interpolates
 * between them for winds that were not flown. AddResult fills the dictionary, keyed by wind and
 * jumper. GetDistancesSafe is the lookup: it tries the remembered range, then interpolation
 * through WindPoint and GetDistance if the hill hash matches, then the caller's live source. Winds
 * are compared as points in a plane, so angle and strength both count towards how near two winds
 * are.
 */
#include "jumper/simulation/simulation_data.h"

#include "engine/core/log.h"
#include "hill/file/custom_xml_serialization.h"
#include "jumper/wind/wind_data_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// The position in this table is the enum's numeric value, in both directions of the conversion.
// Reordering either one alone would make saved files load under the wrong winds.
constexpr std::array<std::string_view, 26> WindNames = {
    "WIND_A100_D0",  "WIND_A100_D1",  "WIND_A100_D2",  "WIND_A100_D3",  "WIND_A100_D4",  "WIND_A100_D5",
    "WIND_A100_D6",  "WIND_A100_D7",  "WIND_A100_D8",  "WIND_A100_D9",  "WIND_A100_D10", "WIND_A100_D11",
    "WIND_A100_D12", "WIND_A100_D13", "WIND_A100_D14", "WIND_A100_D15", "WIND_A50_D0",   "WIND_A50_D1",
    "WIND_A50_D2",   "WIND_A50_D3",   "WIND_A50_D4",   "WIND_A50_D5",   "WIND_A50_D6",   "WIND_A50_D7",
    "WIND_A0_D0",    "MAIN"};

// Throws HillFileError when the element is absent or has another name, so the calls in ReadResults
// can be chained without checks between them.
XmlNode RequiredChild(const XmlNode& element, const char* name) {
    if (!element || std::strcmp(element.name(), name) != 0) {
        throw HillFileError(std::string("There is an error in XML document: expected element ") + name + ".");
    }
    return element;
}

// Reads the results element; returns false when a key came twice.
bool ReadResults(const XmlNode& node, SimulationResults& results) {
    bool unique = true;
    for (XmlNode item = xml_io::FirstElement(node); item; item = xml_io::OrderedReader::NextElement(item)) {
        RequiredChild(item, "item");
        // The layout is strict: key comes before value, and each wraps one typed element. Any
        // other order throws.
        const XmlNode keyNode = RequiredChild(xml_io::FirstElement(item), "key");
        const XmlNode valueNode = RequiredChild(xml_io::OrderedReader::NextElement(keyNode), "value");
        const XmlNode keyElement = RequiredChild(xml_io::FirstElement(keyNode), SimulationKey::XmlName.c_str());
        const XmlNode valueElement = RequiredChild(xml_io::FirstElement(valueNode), SimulationResult::XmlName);
        SimulationKey key;
        SimulationResult value;
        xml_io::ReadMember(keyElement, key);
        xml_io::ReadMember(valueElement, value);
        // Reading goes on after a repeated key, so malformed later items still throw. The caller
        // discards the results when false comes back.
        if (!results.TryAdd(key, value)) unique = false;
    }
    return unique;
}

}  // namespace

// A value outside the table is written as MAIN instead of reading past its end.
std::string_view XmlEnum<WindIndex>::Name(WindIndex v) {
    const auto index = static_cast<size_t>(v);
    return index < WindNames.size() ? WindNames[index] : "MAIN";
}

std::optional<WindIndex> XmlEnum<WindIndex>::FromName(std::string_view n) {
    for (size_t i = 0; i < WindNames.size(); ++i) {
        if (WindNames[i] == n) return static_cast<WindIndex>(i);
    }
    return std::nullopt;
}

void SimulationData::WriteXml(xml_io::TextOut& out, int depth, std::string_view name) const {
    xml_io::OpenTag(out, name, depth);
    results.WriteXml(out, depth + 1, "results");
    xml_io::WriteMember(out, "hash", hash, depth + 1);
    xml_io::CloseTag(out, name, depth);
}

void SimulationData::ReadXml(const XmlNode& node) {
    bool duplicate = false;
    for (XmlNode child = xml_io::FirstElement(node); child; child = xml_io::OrderedReader::NextElement(child)) {
        if (std::strcmp(child.name(), "results") == 0) {
            // A second results element replaces the first, and a nil one leaves the set empty.
            results.Clear();
            if (!xml_io::IsNil(child) && !ReadResults(child, results)) duplicate = true;
        } else if (std::strcmp(child.name(), "hash") == 0) {
            xml_io::ReadMember(child, hash);
        } else {
            xml_io::UnknownElement(child, XmlName);
        }
    }
    // Dropping waits until all children are read, because the hash may follow the results and
    // would otherwise be filled in again after the clearing.
    if (duplicate) {
        Log::Error("SIMULATION DATA: THE SAME KEY TWICE, RESULTS DROPPED");
        results.Clear();
        hash.clear();
    }
}

// Entries are compared in iteration order, so the same results stored in another order are
// unequal. The count check keeps the first iterator from running past its end. The remembered
// lookup takes no part.
bool SimulationData::operator==(const SimulationData& o) const {
    if (hash != o.hash || results.Count() != o.results.Count()) return false;
    auto a = results.begin();
    for (auto b = o.results.begin(); b != o.results.end(); ++a, ++b) {
        if (!(a->first == b->first) || !(a->second == b->second)) return false;
    }
    return true;
}

// Both limits are exclusive: against a remembered 90 degrees, 90.9 matches and 91 does not.
bool TemporarySD::Compare(float angle, float strength, std::string_view hillHash) const {
    return std::fabs(angle - wind_angle) < 1 && std::fabs(strength - wind_strength) < 0.05f && hillHash == hash;
}

SimulationResult SimulationResult::OfPreset(WindIndex wind, SimIndex sim, float distance) {
    const WindData preset = WindDataProperties::Get(wind);
    return {wind, sim, preset.wind_angle, preset.wind_strength, distance};
}

void SimulationData::AddResult(SimulationResult r) {
    r.finished = true;
    const SimulationKey key(r.wind_index, r.sim_index);
    if (SimulationResult* existing = results.Find(key)) {
        // The whole result is replaced, so the wind values stay with their distance. After 101, a
        // report of 99 changes nothing, and an equal distance keeps the earlier entry.
        if (existing->distance < r.distance) *existing = r;
        return;
    }
    results.TryAdd(key, r);
}

bool SimulationData::IsSimulationCompleted() const {
    // std::all_of is true for an empty range, so the empty set needs its own answer.
    if (results.Count() == 0) return false;
    return std::all_of(results.begin(), results.end(), [](const auto& e) { return e.second.finished; });
}

// Angle 0 lies on the positive y axis and 90 on the positive x axis: 90 degrees at strength 2
// gives about (2, 0).
std::array<float, 2> SimulationData::WindPoint(float angle, float strength) {
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    return {static_cast<float>(strength * std::sin(radians)), static_cast<float>(strength * std::cos(radians))};
}

float SimulationData::GetDistance(float x, float y, SimIndex sim) const {
    struct Near {
        float distance;  // of the stored result
        float away;      // of its wind point from (x, y)
    };
    std::vector<Near> found;
    // Tries radii 1, 1.5 and so on to 4.5. Steps of 0.5 are exact in floating point, so the last
    // radius is reached.
    for (float radius = 1.0f; radius <= 4.5f && found.empty(); radius += 0.5f) {
        for (const auto& [key, r] : results) {
            // Written as a negated comparison so that a NaN distance is skipped along with zero
            // and negative ones.
            if (r.sim_index != sim || !(r.distance > 0)) continue;
            const std::array<float, 2> p = WindPoint(r.wind_angle, r.wind_strength);
            const float away = std::hypot(p[0] - x, p[1] - y);
            if (away < radius) found.push_back({r.distance, away});
        }
    }
    if (found.empty()) return 0;
    // S is the sum of all distances from the point and T the sum of the unscaled weights, which
    // makes the weights add up to 1. For results 0.2 and 0.6 away, S and T are both 0.8, so the
    // weights are 0.75 and 0.25 and the nearer one counts more.
    float S = 0;
    for (const Near& n : found) S += n.away;
    float T = 0;
    for (const Near& n : found) T += S - n.away;
    float result = 0;
    for (const Near& n : found) {
        float weight = (S - n.away) / T;
        // A single result gives 0 / 0, which is NaN, and has to count fully.
        weight = std::isnan(weight) ? 1.0f : std::clamp(weight, 0.0f, 1.0f);
        result += weight * n.distance;
    }
    return result;
}

std::array<float, 2> SimulationData::GetDistancesSafe(float angle, float strength, std::string_view hillHash,
                                                      const std::function<std::array<float, 2>()>& live) const {
    if (tempResults && tempResults->Compare(angle, strength, hillHash)) return tempResults->distances;
    std::array<float, 2> range{0, 0};
    if (hash == hillHash && results.Count() > 0) {
        const std::array<float, 2> p = WindPoint(angle, strength);
        range = {GetDistance(p[0], p[1], SimIndex::MIN), GetDistance(p[0], p[1], SimIndex::MAX)};
    } else if (live) {
        range = live();
    }
    // Live ranges are remembered as well, so repeated calls for the same wind and hill don't query
    // the live source again. With neither matching data nor a live source, {0, 0} is remembered.
    tempResults = TemporarySD{angle, strength, std::string(hillHash), range};
    return range;
}
