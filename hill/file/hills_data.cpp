/*
 * Loads hills and venues and brings older data up to the newest version. The venue upgrade runs
 * the hill upgrade on each hill and then copies the venue's ids and location into it, so those
 * must be set on the venue beforehand. The hill upgrade is a ladder of version tests in rising
 * order, where a later step relies on what earlier ones filled in. Built-in venues take another
 * path: they are read from a resource as they stand, with no upgrade here, and passed to the store
 * along with their text when that text needs no rewriting.
 */
#include "hill/file/hills_data.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "foundation/helpers/invariant_text.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hill_serialization.h"
#include "hill/records/hill_limits.h"
#include "hill/store/hill_loader_xml.h"

#include <cmath>

namespace {

std::string TypeText(DataModel::HillType type) { return std::string(DataModel::HillTypeName(type)); }

// Pairs the flat list as x, y: point 1 is (values[2], values[3]). Values after the eighth are
// ignored.
BezierPoints PointsFromLegacy(const std::vector<float>& values) {
    if (values.size() < 8) throw HillFileError("legacy profile with fewer than eight values");
    BezierPoints points;
    for (size_t k = 0; k < 4; ++k) points.emplace_back(values[2 * k], values[2 * k + 1]);
    return points;
}

// Splits the old side number, where 0 meant no fence, into a flag and a side counted from 0: side
// 2 becomes enabled with side 1. A negative side leaves both fields alone. The single z becomes a
// symmetric range, so 4 turns into -4 to 4.
void UpgradeLegacyFence(std::vector<FenceProperties>& fences) {
    if (fences.empty()) return;
    FenceProperties& fence = fences[0];
    if (fence.side == 0) {
        fence.enabled = 0;
    } else if (fence.side > 0) {
        fence.enabled = 1;
        fence.side -= 1;
    }
    fence.position_y_start = 0;
    fence.position_y_end = 0;
    fence.depth_end = fence.depth_start;
    const float z = fence.position_z_start;
    fence.position_z_end = z;
    fence.position_z_start = -z;
}

// The point `distance` away from `from`, on the side of `from` away from `handle`.
Vector2S AwayFromHandle(const Vector2S& from, const Vector2S& handle, float distance) {
    // With from (0, 0), handle (3, -4) and distance 10, the length is 5, the direction (-0.6, 0.8)
    // and the result (-6, 8).
    float dx = from.x - handle.x;
    float dy = from.y - handle.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negated test so that NaN is caught too. Without a usable direction the point
    // goes straight along negative x, which avoids dividing by zero.
    if (!(length > 0) || !std::isfinite(length)) {
        dx = -1;
        dy = 0;
    } else {
        dx /= length;
        dy /= length;
    }
    return {from.x + dx * distance, from.y + dy * distance};
}

// Fills the list to its fixed length with defaults made from the type and index, then lays the old
// fences over the first entries. The size check keeps that second loop inside the list. A list
// already at full length comes back with the same fences.
std::vector<FenceProperties> RecreatedFences(const std::vector<FenceProperties>& old, HillLoader::BezierType type) {
    if (old.size() > static_cast<size_t>(HillLimits::FencesCount)) throw HillFileError("more fences than a hill holds");
    std::vector<FenceProperties> fences;
    fences.reserve(HillLimits::FencesCount);
    for (int i = 0; i < HillLimits::FencesCount; ++i) fences.emplace_back(type, i);
    for (size_t i = 0; i < old.size(); ++i) fences[i] = old[i];
    return fences;
}

void RecreateFences(HillData& hill) {
    hill.inrun.fences = RecreatedFences(hill.inrun.fences, HillLoader::BezierType::NAJAZD);
    hill.slope.fences = RecreatedFences(hill.slope.fences, HillLoader::BezierType::ZJAZD);
}

}  // namespace

HillData& HillsData::Conversion(HillData& hill) {
    HillConstruction& c = hill.construction;
    // Each step runs only below its own version and most then raise the version, so a hill enters
    // the ladder at its own age and falls through the rest. A hill already at the newest version
    // skips to the profile checks and the re-basing.
    if (hill.hill_version < 0.6f) {
        const std::vector<float>& d = hill.physics.air_density;
        if (d.size() < 5) throw HillFileError("fewer than five air-density values");
        // Five values become nine by doubling the inner three: a, b, c, d, e gives a, b, b, c, c,
        // d, d, e, e. The list is built from copies before the assignment replaces the vector that
        // d refers to.
        hill.physics.air_density = {d[0], d[1], d[1], d[2], d[2], d[3], d[3], d[4], d[4]};
        hill.hill_version = 0.6f;
    }
    if (hill.hill_version < 0.7f) {
        if (c.bezier_in_run.size() == 1) {
            Log::Error("TO DO:");
            return hill;
        }
        c.bezier_in_run_v = PointsFromLegacy(c.bezier_in_run);
        c.bezier_slope_v = PointsFromLegacy(c.bezier_slope);
        c.bezier_addition_v = PointsFromLegacy(c.bezier_addition);
        UpgradeLegacyFence(hill.inrun.fences);
        UpgradeLegacyFence(hill.slope.fences);
        if (!hill.inrun.side_shapes.empty()) hill.inrun.side_shapes[0].color = hill.inrun.color;
        hill.hill_version = 0.7f;
    }
    if (hill.hill_version < 0.8f) {
        if (!c.bezier_slope_v || c.bezier_slope_v->size() < 4) throw HillFileError("hill without landing slope");
        const BezierPoints& s = *c.bezier_slope_v;
        // The new point lies on the line through the slope's first point and its handle, on the
        // far side, so the extension joins the slope without a kink. In these profiles, entries 0
        // and 2 are end points and 1 and 3 their handles.
        const Vector2S p = AwayFromHandle(s[0], s[1], 10);
        // With s[0] at (0, 0) and p at (-6, 8), the extension starts at (-26, 8) with its handle
        // at (-16, 8) and ends at (0, 0).
        c.bezier_slope_v_ext_bef = BezierPoints{p + Vector2S(-20, 0), p + Vector2S(-10, 0), s[0], p};
        const Vector2S q = AwayFromHandle(s[2], s[3], 10);
        c.bezier_slope_v_ext_aft = BezierPoints{s[2], q, q + Vector2S(20, 0), q + Vector2S(10, 0)};
        hill.hill_version = 0.8f;
    }
    // Checked at every version, so a file that claims to be current but lacks a profile is refused
    // before the re-basing below uses it.
    if (!c.bezier_in_run_v || c.bezier_in_run_v->size() < 3) throw HillFileError("hill without in-run");
    for (const auto* profile :
         {&c.bezier_slope_v, &c.bezier_addition_v, &c.bezier_slope_v_ext_bef, &c.bezier_slope_v_ext_aft}) {
        if (!*profile) throw HillFileError("hill without a profile");
    }
    // Taken as a copy before anything is re-based, so the profiles and both columns get the same
    // base.
    const Vector2S prog = c.GetProg();
    c.RecalculateBeziersWithBase(prog);
    hill.column1.RecalculateBeziersWithBase(prog);
    hill.column2.RecalculateBeziersWithBase(prog);
    if (hill.hill_version < 0.9f) {
        RecreateFences(hill);
        hill.hill_version = 0.9f;
    }
    // A hill that came through the 0.9 step already has a full list, and this second pass leaves
    // it unchanged.
    if (hill.hill_version < 1.0f) {
        RecreateFences(hill);
        hill.hill_version = 1.0f;
    }
    // Does not raise the version itself; the next step covers every version below 1.1 as well.
    if (hill.hill_version < 1.1f) hill.slope.indicatorsEnd = c.hill_size;
    if (hill.hill_version < 1.22f) {
        hill.physicsVersion = 2;
        c.lockAndHidePoints = 0;
        hill.hill_version = 1.22f;
    }
    // Shifts each hill by 10 per id, so HID 2 moves by 20 in z. The 1.25 step right after raises
    // the version, which keeps a second conversion from shifting it again.
    if (hill.hill_version < 1.23f)
        c.hill_position =
            Vector3S(c.hill_position.x, c.hill_position.y, c.hill_position.z + 10.0f * static_cast<float>(hill.HID));
    if (hill.hill_version < 1.25f) {
        hill.botsVersion = 1;
        hill.hill_version = 1.25f;
    }
    if (hill.hill_version < 1.28f) {
        hill.special.inrunPhysicsVersion = 0;
        hill.hill_version = 1.28f;
    }
    return hill;
}

HillComplexData& HillsData::Conversion(HillComplexData& venue) {
    // Replaces whatever terrain was read with a freshly initialised one.
    if (venue.complex_version < 1.0f) {
        venue.terrain = TerrainProperties();
        venue.terrain.Init(true);
        venue.complex_version = 1.0f;
    }
    for (size_t i = 0; i < venue.hills.size(); ++i) {
        HillData& hill = venue.hills[i];
        Conversion(hill);
        hill.construction.CID_copy = venue.CID;
        // This is the hill's place in the list, which need not equal its HID.
        hill.construction.HID_copy = static_cast<int>(i);
        hill.construction.location = venue.location;
    }
    venue.complex_version = versionNewest;
    return venue;
}

HillComplexData HillsData::LoadComplexProperties(DataModel::HillType type, int CID, int HID, bool fullLoad) {
    Log::Info("LoadComplexProperties " + TypeText(type) + " : " + std::to_string(CID) + " : " + std::to_string(HID) +
              " : " + (fullLoad ? "True" : "False"));
    HillComplexData venue = HillLoaderXml::LoadComplex(CID, type, fullLoad);
    // Set before Conversion, which copies the venue's CID into each hill.
    venue.CID = CID;
    venue.HID_to_play = HID;
    if (fullLoad) {
        Conversion(venue);
        if (type == DataModel::HillType::CHALLENGE) venue.background.type = 99;
        venue.background.CheckIfNeedToRandomize();
    }
    venue.hill_type = type;
    return venue;
}

HillData HillsData::LoadHillProperties(DataModel::HillType type, int CID, int HID, bool fullLoad) {
    HillData hill = HillData::GetHillTemplate();
    if (HillLoaderXml::IsSpecialCID(type)) CID = HillLoaderXml::GetSpecialCID(type);
    // The template goes back as it is, without the requested type.
    if (CID == -1) return hill;
    if (auto extracted = HillLoaderXml::ExtractHillFromComplex(CID, HID, type, fullLoad)) hill = std::move(*extracted);
    if (fullLoad) {
        HillConstruction& c = hill.construction;
        // Fewer than eight numbers cannot make four points, so such an addition is replaced with
        // zeros.
        if (c.bezier_addition.size() <= 7) c.bezier_addition = std::vector<float>(9, 0.0f);
        HillData::BezierSimplify(c.bezier_in_run);
        HillData::BezierSimplify(c.bezier_slope);
        HillData::BezierSimplify(c.bezier_addition);
        // A fully loaded hill has passed the reader's upgrade; this only re-bases it again.
        Conversion(hill);
        hill.slope.ValidateDepth();
        // Hashed after the re-basing and depth validation, so the hash describes the hill as
        // returned, apart from the type set below.
        hill.meta_data.SetHash(hill.CalculateHash());
    }
    hill.hill_type = type;
    return hill;
}

void HillsData::VerifyDataIntegration(Component& host, BuiltInHillsRefresh::ProgressFn progress) {
    BuiltInHillsRefresh::Start(host, std::move(progress));
}

// A missing resource gives an empty result. A text that fails to read still comes back in binData,
// but with result false and no HCD.
HillsData::HillBinData HillsData::LoadComplexFile(int CID) {
    HillBinData data;
    const std::string path = "Complexes/hcd_" + std::to_string(CID);
    std::optional<std::string> text = Resources::ReadText(path);
    if (!text) {
        Log::Error("ConvertBuiltInHill cant find cplx" + std::to_string(CID));
        return data;
    }
    if (Log::Enabled()) Log::Info("GOT DATA OF CID: " + std::to_string(CID) + " : " + *text);
    try {
        const auto doc = xml_io::ParseDocument(*text);
        const XmlNode root = doc->document_element();
        data.HCD = CustomXmlSerialization::FromRoot<HillComplexData>(root);
        data.textStorable = HillSerialization::ReadsWithoutFixes(root);
        data.version = data.HCD->complex_version;
        data.result = true;
    } catch (const std::exception& e) {
        Log::Error("EXCEPTION LOADING HILL " + std::to_string(CID) + " : :  " + e.what());
        data.HCD.reset();
    }
    // Moved only now, after the parsing and the error path are done with the text.
    data.binData = std::move(*text);
    return data;
}

void HillsData::ConvertComplexBuilIn(int CID, HillBinData data) {
    if (!data.HCD) throw HillFileError("no venue in the resource of CID " + std::to_string(CID));
    // The text is handed over only if it can be stored unchanged; otherwise the store gets the
    // venue alone.
    std::optional<std::string> text = data.textStorable ? std::move(data.binData) : std::nullopt;
    HillLoaderXml::StoreComplex(*data.HCD, CID, DataModel::HillType::BUILT_IN, std::move(text));
}
