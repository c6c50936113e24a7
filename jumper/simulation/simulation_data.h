// SimulationData: a hill's stored test-jump distances under the preset winds, with the hill hash
// they were made for. Stored in the hill file inside each hill; the jump simulation fills it and
// reads the weak and strong distances from it.
#pragma once

#include "engine/serial/xml.h"
#include "foundation/helpers/my_tuple.h"
#include "foundation/helpers/serializable_dictionary.h"
#include "hill/file/xml_enum.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The 25 preset winds (16 directions at full strength, 8 at half, calm) and the game's wind.
enum class WindIndex {
    WIND_A100_D0 = 0,
    WIND_A100_D1,
    WIND_A100_D2,
    WIND_A100_D3,
    WIND_A100_D4,
    WIND_A100_D5,
    WIND_A100_D6,
    WIND_A100_D7,
    WIND_A100_D8,
    WIND_A100_D9,
    WIND_A100_D10,
    WIND_A100_D11,
    WIND_A100_D12,
    WIND_A100_D13,
    WIND_A100_D14,
    WIND_A100_D15,
    WIND_A50_D0,
    WIND_A50_D1,
    WIND_A50_D2,
    WIND_A50_D3,
    WIND_A50_D4,
    WIND_A50_D5,
    WIND_A50_D6,
    WIND_A50_D7,
    WIND_A0_D0,
    MAIN
};

// The strong (MAX) and the weak (MIN) test jumper.
enum class SimIndex { MAX = 0, MIN = 1 };

template <>
struct XmlEnum<WindIndex> {
    static constexpr const char* TypeName = "WindIndex";
    static std::string_view Name(WindIndex v);
    static std::optional<WindIndex> FromName(std::string_view n);
};

template <>
struct XmlEnum<SimIndex> {
    static constexpr const char* TypeName = "SimIndex";
    static std::string_view Name(SimIndex v) { return v == SimIndex::MIN ? "MIN" : "MAX"; }
    static std::optional<SimIndex> FromName(std::string_view n) {
        if (n == "MAX") return SimIndex::MAX;
        if (n == "MIN") return SimIndex::MIN;
        return std::nullopt;
    }
};

struct SimulationResult {
    static constexpr const char* XmlName = "SimulationResult";

    WindIndex wind_index = WindIndex::MAIN;
    SimIndex sim_index = SimIndex::MAX;
    float wind_angle = 0;
    float wind_strength = 0;
    float distance = 0;
    // Working values of the interpolation; not stored.
    float result_distance = 0;
    float result_influence = 0;
    bool finished = false;

    // A preset wind's result: its angle and strength are the preset's.
    static SimulationResult OfPreset(WindIndex wind, SimIndex sim, float distance);

    template <class V>
    void Members(V& v) {
        v.Field("wind_index", wind_index);
        v.Field("sim_index", sim_index);
        v.Field("wind_angle", wind_angle);
        v.Field("wind_strength", wind_strength);
        v.Field("distance", distance);
    }
    bool operator==(const SimulationResult& o) const {
        return wind_index == o.wind_index && sim_index == o.sim_index && wind_angle == o.wind_angle &&
               wind_strength == o.wind_strength && distance == o.distance;
    }
};

using SimulationKey = MyTuple<WindIndex, SimIndex>;
using SimulationResults = SerializableDictionary<SimulationKey, SimulationResult>;

// The last range looked up: the wind it was for, the hill hash it was made with, and the weak and
// the strong distance. Not stored.
struct TemporarySD {
    float wind_angle = 0;
    float wind_strength = 0;
    std::string hash;
    std::array<float, 2> distances{0, 0};

    // The same wind (within 1 degree and 0.05 m/s) on the same hill.
    bool Compare(float angle, float strength, std::string_view hillHash) const;
};

struct SimulationData {
    static constexpr const char* XmlName = "SimulationData";

    SimulationResults results;
    std::string hash;
    // The last lookup of GetDistancesSafe; none before the first.
    mutable std::optional<TemporarySD> tempResults;

    // A pair keeps the longest distance reported for it.
    void AddResult(SimulationResult r);
    // Every stored result is finished; false for an empty set, which has nothing to use.
    bool IsSimulationCompleted() const;
    // The point s x (sin a, cos a) of a wind of angle a (degrees) and strength s (m/s).
    static std::array<float, 2> WindPoint(float angle, float strength);
    // The interpolated distance at the wind point (x, y) of the weak or the strong test jumper:
    // the stored results closer than a radius of 1, widened by 0.5 up to 4.5 until any are found,
    // each weighted by the sum of the others' distances from the point; 0 when none is found.
    float GetDistance(float x, float y, SimIndex sim) const;
    // {weak, strong} for the wind: the last lookup when it is the same wind on a hill of the same
    // hash; else interpolated when the data was made for `hillHash` and holds results; else the
    // live range `live` gives.
    std::array<float, 2> GetDistancesSafe(float angle, float strength, std::string_view hillHash,
                                          const std::function<std::array<float, 2>()>& live) const;

    void WriteXml(xml_io::TextOut& out, int depth, std::string_view name) const;
    // A key met twice drops the results and the hash (they can always be simulated again), not
    // the hill that holds them.
    void ReadXml(const XmlNode& node);
    bool operator==(const SimulationData& o) const;
};
