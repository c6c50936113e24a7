// skijump-tool make-venues TABLE OUTDIR: builds the built-in venues from the readable table of
// hill parameters (tools/venues/venues.json) and writes one hill file per venue,
// OUTDIR/hcd_<CID>.xml, at the newest format version.
//
// The profiles follow the published construction rules of jumping hills: a straight in-run at
// gamma that bends into the take-off table at alpha, a table straight over its length t, the
// in-run body under the whole track, the take-off edge s metres above the
// landing profile, a landing profile through the K point (n, -h) with the inclination beta_K there
// and beta_L at the hill size, and a transition into a flat outrun. A hill may also give its
// gate, its flight physics (lift and drag factors, take-off force factor) and the wind's weight on
// its in-run; the table says how those were set.
#include "app/tool/tool_commands.h"

#include "engine/serial/json.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hills_data.h"
#include "hill/geometry/in_run_geometry.h"
#include "hill/records/hill_complex_data.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <glm/geometric.hpp>

namespace {

constexpr float Pi = 3.14159265f;

// The least thickness of the in-run body under its track.
constexpr float InRunBodyClearance = 3;

float Rad(float degrees) { return degrees * Pi / 180.0f; }

// Down the hill at `degrees` below the horizontal.
Vector2S Down(float degrees) { return {std::cos(Rad(degrees)), -std::sin(Rad(degrees))}; }

Vector2S Scaled(const Vector2S& v, float f) { return {v.x * f, v.y * f}; }

Vector2S BezierPoint(const BezierPoints& b, float t) {
    const float u = 1 - t;
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * b[0].x + w1 * b[1].x + w2 * b[3].x + w3 * b[2].x,
            w0 * b[0].y + w1 * b[1].y + w2 * b[3].y + w3 * b[2].y};
}

struct Sample {
    Vector2S point;
    float length;  // along the curve from its start
    float angle;   // inclination below the horizontal, degrees
};

std::vector<Sample> SampleCurve(const BezierPoints& b, int count = 600) {
    std::vector<Sample> samples;
    Vector2S previous = b[0];
    float length = 0;
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const Vector2S p = BezierPoint(b, t);
        const Vector2S next = BezierPoint(b, std::min(1.0f, t + 0.001f));
        const Vector2S before = BezierPoint(b, std::max(0.0f, t - 0.001f));
        length += std::hypot(p.x - previous.x, p.y - previous.y);
        const float angle = std::atan2(-(next.y - before.y), next.x - before.x) * 180.0f / Pi;
        samples.push_back({p, length, angle});
        previous = p;
    }
    return samples;
}

// A hill as the venue list sizes it: K and HS, the in-run and landing angles and lengths, the
// radii, and where the hill stands in its venue.
struct HillDimensions {
    std::string name;
    int k = 0, hs = 0;
    float gamma = 35, alpha = 11, table = 6.5f, e1 = 95, e2 = 75, r1 = 100, s = 3, hn = 0.56f, betaK = 34.5f,
          betaL = 31;
    float x = 0, y = 0, z = 0, rotation = 0;
};

// The landing profile: one cubic from the take-off base (0, -s), almost flat there, through the
// K point to the end of the transition, flat again. Its two handle lengths and its end height are
// fitted to the K point, the inclination at K and the inclination at HS.
BezierPoints LandingProfile(const HillDimensions& h) {
    const float chord = std::atan(h.hn);
    const Vector2S kPoint(static_cast<float>(h.k) * std::cos(chord), -static_cast<float>(h.k) * std::sin(chord));
    const float afterK = static_cast<float>(h.hs - h.k);
    const float endX = kPoint.x + afterK * std::cos(Rad(h.betaL)) + 0.55f * static_cast<float>(h.hs);
    const Vector2S start(0, -h.s);
    const auto build = [&](const float* p) {
        const Vector2S end(endX, p[2]);
        return BezierPoints{start, start + Scaled(Down(4), p[0]), end, end - Scaled(Down(0), p[1])};
    };
    const auto cost = [&](const float* p) {
        if (p[0] <= 1 || p[1] <= 1 || p[2] >= kPoint.y) return 1e12f;
        const std::vector<Sample> samples = SampleCurve(build(p), 400);
        size_t nearest = 0;
        float best = 1e30f;
        for (size_t i = 0; i < samples.size(); ++i) {
            const float d = std::hypot(samples[i].point.x - kPoint.x, samples[i].point.y - kPoint.y);
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        size_t atL = nearest;
        while (atL + 1 < samples.size() && samples[atL].length - samples[nearest].length < afterK) ++atL;
        const float dK = samples[nearest].angle - h.betaK;
        const float dL = samples[atL].angle - h.betaL;
        return best * best * 4 + dK * dK + dL * dL;
    };
    // Nelder-Mead over (start handle, end handle, end height).
    float simplex[4][3];
    const float guess[3] = {0.45f * kPoint.x, 0.5f * static_cast<float>(h.hs),
                            kPoint.y - 0.45f * static_cast<float>(h.hs)};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) simplex[i][j] = guess[j] * (i == j + 1 ? 1.25f : 1.0f);
    }
    float values[4];
    for (int i = 0; i < 4; ++i) values[i] = cost(simplex[i]);
    for (int iteration = 0; iteration < 600; ++iteration) {
        int order[4] = {0, 1, 2, 3};
        std::sort(order, order + 4, [&](int a, int b) { return values[a] < values[b]; });
        const int worst = order[3];
        float centre[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) centre[j] += simplex[order[i]][j] / 3;
        }
        const auto along = [&](float f, float* out) {
            for (int j = 0; j < 3; ++j) out[j] = centre[j] + f * (simplex[worst][j] - centre[j]);
        };
        float reflected[3], expanded[3], contracted[3];
        along(-1, reflected);
        const float r = cost(reflected);
        if (r < values[order[0]]) {
            along(-2, expanded);
            const float e = cost(expanded);
            if (e < r)
                std::copy(expanded, expanded + 3, simplex[worst]), values[worst] = e;
            else
                std::copy(reflected, reflected + 3, simplex[worst]), values[worst] = r;
        } else if (r < values[order[2]]) {
            std::copy(reflected, reflected + 3, simplex[worst]);
            values[worst] = r;
        } else {
            along(0.5f, contracted);
            const float c = cost(contracted);
            if (c < values[worst]) {
                std::copy(contracted, contracted + 3, simplex[worst]);
                values[worst] = c;
            } else {
                for (int i = 1; i < 4; ++i) {
                    for (int j = 0; j < 3; ++j)
                        simplex[order[i]][j] =
                            simplex[order[0]][j] + 0.5f * (simplex[order[i]][j] - simplex[order[0]][j]);
                    values[order[i]] = cost(simplex[order[i]]);
                }
            }
        }
    }
    int bestIndex = 0;
    for (int i = 1; i < 4; ++i) {
        if (values[i] < values[bestIndex]) bestIndex = i;
    }
    return build(simplex[bestIndex]);
}

BezierPoints Shifted(const BezierPoints& points, const Vector2S& by) {
    BezierPoints shifted;
    for (const Vector2S& p : points) shifted.push_back(p + by);
    return shifted;
}

// Where the take-off table starts, in the frame of the take-off edge.
Vector2S TableStart(const HillDimensions& h) { return Scaled(Down(h.alpha), -h.table); }

// The in-run curve: from the highest start, e1 metres before the edge, straight at gamma, bending
// with radius r1 into the take-off table at alpha. It ends where the table starts, the profile
// origin; the table runs on straight to the edge as the in-run's table extension, as real tables do.
BezierPoints InRunProfile(const HillDimensions& h) {
    const float bend = std::tan(Rad(h.gamma - h.alpha) / 2) * h.r1;
    const float tableToCorner = h.table + bend;
    const Vector2S corner = Scaled(Down(h.alpha), -tableToCorner);
    const Vector2S top = corner - Scaled(Down(h.gamma), h.e1 - tableToCorner);
    const Vector2S tableStart = TableStart(h);
    const Vector2S edge(0, 0);
    const BezierPoints inEdgeFrame{top, top + Scaled(corner - top, 0.8f), tableStart,
                                   edge + Scaled(corner - edge, 0.85f)};
    return Shifted(inEdgeFrame, Scaled(tableStart, -1));
}

// The in-run line as the builder samples it, in profile coordinates.
std::vector<glm::vec2> InRunLine(const HillData& hill) {
    const glm::vec3 offset = hill.construction.GetBezierOffset(true, false);
    std::vector<glm::vec2> line = InRunGeometry::GetLine(hill);
    for (glm::vec2& p : line) p -= glm::vec2(offset.x, offset.y);
    return line;
}

// The table extension that makes the straight piece from the curve's end to the take-off edge
// `table` metres long: the builder first steps one sample on beyond the curve's end.
float TableExtension(HillData hill, float table) {
    hill.inrun.tableLength = table;
    const std::vector<glm::vec2> line = InRunLine(hill);
    if (line.size() < 2) throw std::runtime_error("in-run without a line");
    const float straight = glm::distance(line[line.size() - 2], line.back());
    return table - (straight - table);
}

// The anchor of the in-run body's flat base, under the table's start: as high as it may be while
// the straight underside from it to 5 m below the top stays `clearance` metres under the track.
Vector2S InRunBase(const std::vector<glm::vec2>& line, float clearance) {
    const glm::vec2 top(line.front().x, line.front().y - 5);
    const float baseX = 0;
    float baseY = line.back().y - clearance;
    for (const glm::vec2& p : line) {
        if (p.x <= top.x + 0.5f || p.x >= baseX) continue;
        baseY = std::min(baseY, top.y + (p.y - clearance - top.y) * (baseX - top.x) / (p.x - top.x));
    }
    return {baseX, baseY};
}

// The extensions before and after the landing profile, shaped as the format upgrade shapes them.
void Extensions(HillConstruction& c) {
    const BezierPoints& s = *c.bezier_slope_v;
    const auto away = [](const Vector2S& from, const Vector2S& handle) {
        const float dx = from.x - handle.x, dy = from.y - handle.y, length = std::hypot(dx, dy);
        return Vector2S(from.x + dx / length * 10, from.y + dy / length * 10);
    };
    const Vector2S p = away(s[0], s[1]);
    c.bezier_slope_v_ext_bef = BezierPoints{p + Vector2S(-20, 0), p + Vector2S(-10, 0), s[0], p};
    const Vector2S q = away(s[2], s[3]);
    c.bezier_slope_v_ext_aft = BezierPoints{s[2], q, q + Vector2S(20, 0), q + Vector2S(10, 0)};
}

float Num(const Json& j, const char* key, float fallback) { return j.contains(key) ? j[key].get<float>() : fallback; }

Vector2S Pair(const Json& j, const char* key, Vector2S fallback) {
    if (!j.contains(key)) return fallback;
    const Json& p = j[key];
    return Vector2S(p[0].get<float>(), p[1].get<float>());
}

int Int(const Json& j, const char* key, int fallback) { return j.contains(key) ? j[key].get<int>() : fallback; }

ColorS Colour(const Json& j, const char* key, ColorS fallback) {
    if (!j.contains(key)) return fallback;
    const Json& c = j[key];
    return ColorS(c[0].get<float>() / 255.0f, c[1].get<float>() / 255.0f, c[2].get<float>() / 255.0f, 1);
}

HillData MakeHill(const Json& j, int index) {
    HillDimensions dimensions;
    dimensions.name = j.at("name").get<std::string>();
    dimensions.k = j.at("k").get<int>();
    dimensions.hs = j.at("hs").get<int>();
    dimensions.gamma = Num(j, "gamma", dimensions.gamma);
    dimensions.alpha = Num(j, "alpha", dimensions.alpha);
    dimensions.table = Num(j, "t", dimensions.table);
    dimensions.e1 = Num(j, "e1", dimensions.e1);
    dimensions.e2 = Num(j, "e2", dimensions.e2);
    dimensions.r1 = Num(j, "r1", dimensions.r1);
    dimensions.s = Num(j, "s", dimensions.s);
    dimensions.hn = Num(j, "h_n", dimensions.hn);
    dimensions.betaK = Num(j, "beta_k", dimensions.betaK);
    dimensions.betaL = Num(j, "beta_l", dimensions.betaL);

    HillData hill(true, DataModel::HillType::BUILT_IN, 0, index, HillsData::versionNewest);
    hill.physicsVersion = 2;
    hill.botsVersion = 1;
    HillConstruction& c = hill.construction;
    c.hill_name = dimensions.name;
    c.k_point = dimensions.k;
    c.hill_size = dimensions.hs;
    c.hill_position = Vector3S(Num(j, "x", 0), Num(j, "y", 0), Num(j, "z", 0));
    c.hill_rotation = Vector3S(0, Num(j, "rotation", 0), 0);
    c.bezier_in_run_v = InRunProfile(dimensions);
    hill.inrun.tableLength = TableExtension(hill, dimensions.table);
    const std::vector<glm::vec2> inRunLine = InRunLine(hill);
    c.bezier_slope_v = Shifted(LandingProfile(dimensions), Vector2S(inRunLine.back()));
    // The outrun ends at the height of the hill's own frame.
    c.bezier_base_v = Vector2S(0, -(*c.bezier_slope_v)[2].y);
    c.bezier_addition_v = BezierPoints(4);
    Extensions(c);

    // The flight physics: lift and drag factors at zero and full normalised wind ([low, high]), the
    // take-off force factor, and how much the wind acts on the in-run.
    PhysicsProperties& physics = hill.physics;
    physics.lift_coefficients = Pair(j, "lift", physics.lift_coefficients);
    physics.drag_coefficients = Pair(j, "drag", physics.drag_coefficients);
    physics.bounce_coefficient = Num(j, "bounce", physics.bounce_coefficient);

    InRunProperties& inrun = hill.inrun;
    // The gate stands `gate` metres below the highest start, by default in the middle of the start
    // range between the highest and the lowest start.
    inrun.gate_length = Num(j, "gate", std::round((dimensions.e1 - dimensions.e2) * 5) / 10);
    inrun.wind_influence = Num(j, "wind_influence", inrun.wind_influence);
    // Which friction family the skis take on the in-run.
    hill.special.inrunPhysicsVersion = Int(j, "inrun_physics", 0);
    inrun.track = Int(j, "track", 0);
    inrun.track_look = Int(j, "track_look", 1);
    inrun.top_shape = Int(j, "top_shape", 0);
    inrun.base_shape = Int(j, "base_shape", 0);
    inrun.base_position = InRunBase(inRunLine, InRunBodyClearance);
    inrun.depth = Num(j, "inrun_width", dimensions.k < 60 ? 2.5f : 3.5f);
    inrun.color = Colour(j, "inrun_color", inrun.color);
    inrun.track_color = Colour(j, "track_color", inrun.track_color);
    inrun.side_shapes[0].side_shapes = Int(j, "side_shape", 4);
    inrun.side_shapes[0].side_shapes_quantity = Int(j, "side_shapes", 3);
    inrun.side_shapes[0].color = inrun.color;
    inrun.fences[0].enabled = 1;
    inrun.fences[0].position_z_start = -1;
    inrun.fences[0].position_z_end = 1;
    inrun.fences[0].color = Colour(j, "fence_color", inrun.fences[0].color);
    inrun.stairs[0].enabled = dimensions.k >= 60 ? 1 : 0;
    inrun.stairs[0].side = 1;
    inrun.stairs[0].position_z_start = 1.3f;
    inrun.stairs[0].position_z_end = 1.3f;

    const BezierPoints& in = *c.bezier_in_run_v;
    const float runLength = -in[0].x;
    const int columns = Int(j, "columns", dimensions.k >= 50 ? 5 : 0);
    for (ColumnProperties* group : {&hill.column1, &hill.column2}) {
        group->quantity = 0;
        group->depth = inrun.depth * 0.8f;
    }
    hill.column1.quantity = columns;
    hill.column1.spacing = std::max(1.0f, runLength * 0.6f / static_cast<float>(std::max(columns, 1)) - 1.6f);
    hill.column1.pos1 = Vector2S(-runLength * 0.75f, -dimensions.s - 2);
    hill.column1.pos2 = Vector2S(-runLength * 0.75f + 1.6f, -dimensions.s - 2);
    hill.column1.color = Colour(j, "column_color", hill.column1.color);

    SlopeProperties& slope = hill.slope;
    slope = SlopeProperties(dimensions.hs);
    slope.set_depth_min(
        Num(j, "width_top", dimensions.k < 60 ? 8.0f : 12.0f + static_cast<float>(dimensions.k) * 0.05f));
    slope.set_depth_max(
        Num(j, "width_bottom", dimensions.k < 60 ? 16.0f : 24.0f + static_cast<float>(dimensions.k) * 0.12f));
    slope.indicatorsSpacing = dimensions.k < 60 ? 5 : (dimensions.k < 150 ? 5 : 10);
    slope.fences[0].enabled = 1;
    slope.fences[0].position_z_start = -1;
    slope.fences[0].position_z_end = 1;
    slope.fences[0].color = inrun.fences[0].color;
    return hill;
}

HillComplexData MakeVenue(const Json& j) {
    HillComplexData venue(true, DataModel::HillType::BUILT_IN, j.at("cid").get<int>(), HillsData::versionNewest);
    venue.complex_name = j.at("name").get<std::string>();
    const std::string nation = j.at("nation").get<std::string>();
    const auto location = DataModel::CountryFromName(nation);
    if (!location) throw std::runtime_error("unknown nation " + nation);
    venue.location = *location;
    venue.background.type = Int(j, "background", 1);
    venue.background.color_preset = Int(j, "color_preset", 0);
    const Json terrain = j.value("terrain", Json::object());
    TerrainProperties& t = venue.terrain;
    t.Init(true);
    t.enabled = Int(terrain, "enabled", 1);
    t.seed = Int(terrain, "seed", venue.CID * 7919);
    t.terrain_size_multiplier = Int(terrain, "size", 2);
    t.terrain_level = Int(terrain, "level", 80);
    t.terrain_height_max = Int(terrain, "height_max", 500);
    t.terrain_color_set = Int(terrain, "color_set", 0);
    t.forestSeed = Int(terrain, "forest_seed", venue.CID * 104729);
    t.forest_density = Num(terrain, "forest_density", 5);
    t.forest_color_set = Int(terrain, "forest_color_set", 0);
    t.water_enabled = Int(terrain, "water", 1);
    t.water_level = Int(terrain, "water_level", 10);
    venue.special.use_advaced_slope = 0;
    const Json& hills = j.at("hills");
    for (size_t i = 0; i < hills.size(); ++i) venue.hills.push_back(MakeHill(hills[i], static_cast<int>(i)));
    venue.hills_count_saved = static_cast<int>(venue.hills.size());
    for (size_t i = 0; i < venue.hills.size(); ++i) {
        HillData& hill = venue.hills[i];
        hill.CID = venue.CID;
        hill.construction.CID_copy = venue.CID;
        hill.construction.HID_copy = static_cast<int>(i);
        hill.construction.location = venue.location;
        hill.construction.complex_name = venue.complex_name;
        hill.meta_data.true_id = "BUILTIN-" + std::to_string(venue.CID) + "-" + std::to_string(i);
    }
    venue.meta_data.true_id = "BUILTIN-" + std::to_string(venue.CID);
    return venue;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "make-venues: usage: skijump-tool make-venues TABLE OUTDIR\n");
        return 2;
    }
    std::ifstream file(args[0]);
    std::stringstream buffer;
    buffer << file.rdbuf();
    const std::optional<Json> table = ParseJson(buffer.str());
    if (!file || !table || !table->contains("venues")) {
        std::fprintf(stderr, "make-venues: %s is not a venue table\n", args[0].c_str());
        return 1;
    }
    try {
        for (const Json& entry : (*table)["venues"]) {
            const HillComplexData venue = MakeVenue(entry);
            const std::string path = args[1] + "/hcd_" + std::to_string(venue.CID) + ".xml";
            std::ofstream out(path, std::ios::binary);
            out << CustomXmlSerialization::SerializeObject(venue);
            if (!out) throw std::runtime_error("cannot write " + path);
            for (const HillData& hill : venue.hills) {
                std::printf("%s: %s K%d HS%d\n", path.c_str(), hill.construction.hill_name.c_str(),
                            hill.construction.k_point, hill.construction.hill_size);
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-venues: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

ToolCommand MakeVenuesCommand() { return {"make-venues", "make-venues TABLE OUTDIR", Run}; }
