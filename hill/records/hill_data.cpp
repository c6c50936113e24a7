/*
 * Builds the text and MD5 hash that tie stored test-jump results to a hill, and formats hill names
 * and a log line. The helpers append numbers to one growing string, HashText fixes their order,
 * and CalculateHash adds the secret and hashes the result. HasValidSimulationData and Print both
 * go through CalculateHash. A change to the order, the separators or the number format in HashText
 * changes the hashes, so results stored earlier stop matching.
 */
#include "hill/records/hill_data.h"

#include "engine/core/log.h"
#include "engine/crypto/crypto.h"
#include "foundation/helpers/invariant_text.h"
#include "foundation/settings/global_variables.h"
#include "hill/records/hill_limits.h"

namespace {

// An absent curve still adds its ';', so the curves after it keep their place in the text.
void AppendPoints(std::string& text, const std::optional<BezierPoints>& points) {
    if (points) {
        for (const Vector2S& p : *points) {
            text += FloatToText(p.x);
            text += ", ";
            text += FloatToText(p.y);
        }
    }
    text += ';';
}

void AppendPair(std::string& text, const Vector2S& v) {
    text += FloatToText(v.x);
    text += FloatToText(v.y);
    text += ';';
}

void AppendFloat(std::string& text, float value) {
    text += FloatToText(value);
    text += ';';
}

// Used for the log line only, so its layout can change without touching a hash.
std::string PointsText(const std::optional<BezierPoints>& points) {
    std::string text;
    if (!points) return text;
    for (const Vector2S& p : *points) text += FloatToText(p.x) + " : " + FloatToText(p.y) + ", ";
    return text;
}

}  // namespace

// slope reads construction.hill_size, which works because construction is declared before slope in
// the class: members are initialised in declaration order, whatever the order of this list.
HillData::HillData(bool enabled, DataModel::HillType hill_type, int CID, int HID, float hill_version)
    : CID(CID),
      HID(HID),
      enabled(enabled),
      hill_type(hill_type),
      construction(CID, HID),
      slope(construction.hill_size),
      hill_version(hill_version) {}

HillData HillData::GetHillTemplate() { return HillData(true, DataModel::HillType::NONE, -1, 0, 0.1f); }

// Changes the caller's vector in place and returns the same reference. An empty vector is left
// alone, since back() on it would be undefined.
std::vector<float>& HillData::BezierSimplify(std::vector<float>& values) {
    if (!values.empty()) values.back() = static_cast<float>(HillLimits::MaximumBezierPoints);
    return values;
}

// Name, K point, hill size and base position are not part of the text, so editing them alone
// leaves the hash as it was.
std::string HillData::HashText() const {
    std::string text;
    text.reserve(512);
    AppendPoints(text, construction.bezier_in_run_v);
    AppendPoints(text, construction.bezier_slope_v);
    AppendPoints(text, construction.bezier_slope_v_ext_bef);
    AppendPoints(text, construction.bezier_slope_v_ext_aft);
    AppendPoints(text, construction.bezier_addition_v);
    for (float density : physics.air_density) text += FloatToText(density);
    text += ';';
    AppendFloat(text, physics.bounce_coefficient);
    AppendPair(text, physics.drag_coefficients);
    AppendPair(text, physics.lift_coefficients);
    AppendPair(text, physics.gravity_modifier);
    AppendFloat(text, physics.ski_angle);
    AppendFloat(text, inrun.gate_length);
    // The integer track goes through FloatToText like its neighbours; another formatter could
    // alter the text and with it the hash.
    AppendFloat(text, static_cast<float>(inrun.track));
    AppendFloat(text, inrun.wind_influence);
    text += IntToText(physicsVersion);
    text += ';';
    text += IntToText(botsVersion);
    text += ';';
    return text;
}

// Computed afresh from the current fields on each call; nothing is cached.
std::string HillData::CalculateHash() const { return Crypto::Md5Hex(HashText() + GlobalVariables::SecretKey()); }

// A hill named "Alpha" of size 120 gives "Alpha HS120", and one without a name gives just "HS120".
std::string HillData::GetHillName(bool withNewLine) const {
    std::string name;
    if (!construction.hill_name.empty()) name = construction.hill_name + (withNewLine ? "\n" : " ");
    return name + "HS" + std::to_string(construction.hill_size);
}

// substr(0, 3) takes a shorter name whole, and position 0 is valid even for an empty name, so it
// does not throw out_of_range.
std::string HillData::GetHillNameShort() const {
    return construction.hill_name.substr(0, 3) + " HS" + std::to_string(construction.hill_size);
}

void HillData::Print(const std::string& prefix) const {
    // Leaves before the long string and the hash are built when logging is off.
    if (!Log::Enabled()) return;
    const HillConstruction& c = construction;
    std::string line =
        prefix + " HD: " + c.hill_name + " HS: " + std::to_string(c.hill_size) + " K: " + std::to_string(c.k_point) +
        " type: " + std::string(DataModel::HillTypeName(hill_type)) + " ver: " + FloatToText(hill_version) +
        ", pos: " + FloatToText(c.hill_position.x) + " : " + FloatToText(c.hill_position.y) +
        ", base: " + FloatToText(c.bezier_base_v.x) + " : " + FloatToText(c.bezier_base_v.y);
    if (c.bezier_in_run_v) line += " | BEZI: " + PointsText(c.bezier_in_run_v);
    if (c.bezier_slope_v_ext_bef) line += " | BEZSE: " + PointsText(c.bezier_slope_v_ext_bef);
    line += c.bezier_addition_v ? " | BEZA: " + PointsText(c.bezier_addition_v) : std::string(" | BV: IS NULL");
    line += " | BF: array:";
    for (float value : c.bezier_in_run) line += FloatToText(value) + ", ";
    // The first hash is the stored one, the second is computed now; they differ when hashed values
    // have changed since the first was stored.
    line += " hash: " + meta_data.hill_hash + " hash: " + CalculateHash();
    Log::Info(line);
}
