/*
 * Turns the text of a hill file into a venue and back. Both reading entry points check the size,
 * unescape if asked, and hand the text to ReadText, which picks a reader by the name of the root
 * element. A venue root has its old terrain switches rewritten before it is read, while a
 * single-hill root is read, patched from its old elements and, once upgraded, wrapped in a venue.
 * On either path the upgrade comes before the size clamp, and the profile check comes last. The
 * readers report trouble by throwing, and Failed turns the exception into a result without a
 * venue.
 */
#include "hill/file/hill_serialization.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hills_data.h"
#include "hill/records/hill_limits.h"
#include "hill/store/hill_loader_xml.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using Code = HillSerialization::DeserializeResultCode;

// Calls `visit` with each terrain switch of a venue whose text is neither "0" nor "1".
template <typename F>
void ForEachOldTerrainSwitch(XmlNode root, F&& visit) {
    // The rewriting pass and ReadsWithoutFixes share this walk, so they agree on which switches
    // count as old. Any other root, a legacy hill included, is left alone.
    if (std::strcmp(root.name(), "HillComplexData") != 0) return;
    XmlNode terrain = root.child("terrain");
    if (!terrain) return;
    for (const char* name : {"enabled", "water_enabled"}) {
        XmlNode node = terrain.child(name);
        if (!node) continue;
        const std::string_view text = node.text().get();
        // The whole text has to match, so "true", "false" and even "01" are visited.
        if (text != "0" && text != "1") visit(node);
    }
}

void FixTerrainSwitches(XmlNode root) {
    ForEachOldTerrainSwitch(root, [](XmlNode node) { node.text().set("0"); });
}

// Numbers of the legacy single-value elements; text that does not parse counts as 0.
float LegacyValue(XmlNode node) { return ParseFloat(node.text().get()).value_or(0.0f); }

// A number that is not finite or is absurdly large refuses the venue, as it does in every other
// member: nothing could build or fly a part that size.
float LegacyNumber(XmlNode node) { return xml_io::RequireUsableHillFloat(node, LegacyValue(node)); }

// Kinds and sides: truncated toward zero; values outside the int range end at its limits.
int LegacyInt(XmlNode node) {
    // Reads through LegacyValue and not LegacyNumber, so a huge kind or side is clamped here and
    // does not refuse the file.
    const float value = LegacyValue(node);
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // 2147483520 is the largest float below 2^31, so whatever gets past this line is small enough
    // for an int. The text 2147483647 rounds up to 2^31 as a float and gives INT32_MAX.
    if (value >= 2147483520.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(value);
}

// The legacy element has one number where the model has a start and an end, so position, height
// and depth go into both: a height of 3 gives height_start = height_end = 3. An absent element
// leaves its fields as the reader filled them.
void RepairLegacyFence(XmlNode parent, FenceProperties& fence) {
    XmlNode f = parent.child("fence");
    if (!f) return;
    if (XmlNode n = f.child("side")) fence.side = LegacyInt(n);
    if (XmlNode n = f.child("position")) fence.position_y_start = fence.position_y_end = LegacyNumber(n);
    // Unlike the other numbers, the offset applies to the start alone, and the end is reset to 0.
    if (XmlNode n = f.child("start_offset")) {
        fence.offset_start = LegacyNumber(n);
        fence.offset_end = 0;
    }
    if (XmlNode n = f.child("height")) fence.height_start = fence.height_end = LegacyNumber(n);
    if (XmlNode n = f.child("depth")) fence.depth_start = fence.depth_end = LegacyNumber(n);
    // Alpha is not read from the file; the colour is opaque with 1.
    if (XmlNode c = f.child("color")) {
        fence.color = ColorS(LegacyNumber(c.child("r")), LegacyNumber(c.child("g")), LegacyNumber(c.child("b")), 1);
    }
}

// Throws where indexing an empty vector would be undefined. The reference points into the vector,
// so it holds only until the vector is resized or replaced.
FenceProperties& FirstFence(std::vector<FenceProperties>& fences) {
    if (fences.empty()) throw HillFileError("legacy hill without fences");
    return fences[0];
}

// Has to run before HillsData::Conversion, which for versions below 0.7 works out the first
// fence's enabled flag and final side from the raw side set here. Only entry 0 of a list is
// patched.
void RepairLegacyHill(XmlNode root, HillData& hill) {
    XmlNode inrun = root.child("inrun");
    if (!inrun) throw HillFileError("legacy hill without in-run");
    if (hill.inrun.side_shapes.empty()) throw HillFileError("legacy hill without side shapes");
    SideShapeProperties& shape = hill.inrun.side_shapes[0];
    if (XmlNode n = inrun.child("side_shape")) shape.side_shapes = LegacyInt(n);
    if (XmlNode n = inrun.child("side_shape_quantity")) shape.side_shapes_quantity = LegacyInt(n);
    if (XmlNode n = inrun.child("side_shape_line")) shape.side_shape_line = LegacyInt(n);
    if (XmlNode n = inrun.child("side_shape_height")) shape.height_start = shape.height_end = LegacyNumber(n);
    if (XmlNode n = inrun.child("side_shape_depth")) shape.depth_start = shape.depth_end = LegacyNumber(n);
    if (XmlNode n = inrun.child("side_shape_position")) shape.position_y_start = shape.position_y_end = LegacyNumber(n);
    // FirstFence is asked only when the file has a fence element, so a hill with an empty fence
    // list and no such element is not refused here.
    if (inrun.child("fence")) RepairLegacyFence(inrun, FirstFence(hill.inrun.fences));
    XmlNode slope = root.child("slope");
    if (slope && slope.child("fence")) RepairLegacyFence(slope, FirstFence(hill.slope.fences));
}

// Stricter than the in-run check in HillsData::Conversion, which lets three points through: here a
// profile needs exactly four, all with finite coordinates.
bool ValidProfile(const std::optional<BezierPoints>& points) {
    if (!points || points->size() != 4) return false;
    for (const Vector2S& p : *points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    }
    return true;
}

// Only the addition and the extensions may lie in one point (an unused addition is all zeros); an
// in-run or a landing slope without length leaves the jump nothing to slide on.
bool Collapsed(const BezierPoints& points) {
    // Compares exactly with the first point, without a tolerance, so points a hair apart do not
    // count as collapsed.
    return std::all_of(points.begin(), points.end(),
                       [&points](const Vector2S& p) { return p.x == points[0].x && p.y == points[0].y; });
}

// A hill the builders cannot shape is not a hill: the venue holding it is unreadable.
void RequireValidProfiles(const HillComplexData& venue) {
    for (const HillData& hill : venue.hills) {
        const HillConstruction& c = hill.construction;
        const std::string name = "hill " + std::to_string(hill.HID);
        if (!ValidProfile(c.bezier_in_run_v) || !ValidProfile(c.bezier_slope_v) || !ValidProfile(c.bezier_addition_v) ||
            !ValidProfile(c.bezier_slope_v_ext_bef) || !ValidProfile(c.bezier_slope_v_ext_aft)) {
            throw HillFileError(name + " has no valid profile");
        }
        // Unset profiles were refused just above, so the optionals can be dereferenced from here
        // on.
        if (Collapsed(*c.bezier_in_run_v)) throw HillFileError(name + " has an in-run collapsed to one point");
        if (Collapsed(*c.bezier_slope_v)) throw HillFileError(name + " has a landing slope collapsed to one point");
    }
}

std::string Unescape(std::string_view data) {
    // The wrapper makes the escaped text the content of one element, so the parser itself decodes
    // the entities.
    std::string wrapped = "<r>";
    wrapped += data;
    wrapped += "</r>";
    auto doc = xml_io::ParseDocument(wrapped);
    XmlNode r = doc->document_element();
    for (XmlNode child = r.first_child(); child; child = child.next_sibling()) {
        // Markup that was never escaped shows up here as child elements, and the text is refused.
        if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) {
            throw HillFileError("Escaped text holds markup.");
        }
    }
    return r.text().get();
}

// The switches are rewritten first because FromRoot reads the same nodes. The profiles are checked
// last, on the values the upgrade and the clamp leave behind.
HillComplexData ReadVenue(XmlNode root) {
    FixTerrainSwitches(root);
    HillComplexData venue = CustomXmlSerialization::FromRoot<HillComplexData>(root);
    HillsData::Conversion(venue);
    HillLimits::ClampSizes(venue);
    RequireValidProfiles(venue);
    return venue;
}

// The hill is upgraded on its own before it is wrapped, so ConvertOldHillToComplex receives a hill
// with the current profile fields.
HillComplexData ReadLegacyHill(XmlNode root) {
    HillData hill = CustomXmlSerialization::FromRoot<HillData>(root);
    RepairLegacyHill(root, hill);
    HillsData::Conversion(hill);
    HillComplexData venue = HillLoaderXml::ConvertOldHillToComplex(hill, hill.hill_type, std::nullopt);
    HillLimits::ClampSizes(venue);
    RequireValidProfiles(venue);
    return venue;
}

}  // namespace

std::string_view HillSerialization::CodeName(DeserializeResultCode code) {
    switch (code) {
    case Code::OK: return "OK";
    case Code::NO_DATA: return "NO_DATA";
    default: return "NULL";
    }
}

std::pair<bool, std::string> HillSerialization::Serialize(const HillComplexData& venue) {
    return {true, CustomXmlSerialization::SerializeObject(venue)};
}

std::string HillSerialization::SerializeSimple(const HillComplexData& venue) {
    std::pair<bool, std::string> written = Serialize(venue);
    return written.first ? std::move(written.second) : std::string();
}

namespace {

// Starts from a fresh result, so nothing read before the exception reaches the caller.
HillSerialization::DeserializeResult Failed(const std::exception& e) {
    Log::Error(std::string("ERROR DESER") + e.what());
    HillSerialization::DeserializeResult result;
    result.code = Code::NULL_;
    result.error = e.what();
    return result;
}

// The venue in `data`, whose document `parse` makes.
template <typename Parse>
HillSerialization::DeserializeResult ReadText(std::string_view data, Parse parse) {
    HillSerialization::DeserializeResult result;
    try {
        // The test spares copying the whole text when logging is off.
        if (Log::Enabled()) Log::Info("EE DESER: " + std::string(data));
        // Counted after unescaping. The shortest root known here, an empty HillData element,
        // already takes 11 characters.
        if (data.size() < 10) {
            result.code = Code::NO_DATA;
            result.error = "no data";
            return result;
        }
        auto doc = parse();
        XmlNode root = doc->document_element();
        if (std::strcmp(root.name(), "HillData") == 0) {
            result.venue = ReadLegacyHill(root);
        } else if (std::strcmp(root.name(), "HillComplexData") == 0) {
            result.venue = ReadVenue(root);
        } else {
            result.error = "unknown root " + std::string(root.name());
            return result;
        }
        result.code = Code::OK;
    } catch (const std::exception& e) {
        return Failed(e);
    }
    return result;
}

}  // namespace

// The view is redirected to the local string when unescaping, which works because that string
// outlives the ReadText call. Unescaping happens outside ReadText's own try block and so needs
// this one.
HillSerialization::DeserializeResult HillSerialization::Deserialize(std::string_view data, bool isUnescaped) {
    std::string unescaped;
    try {
        // Before the text is unescaped or logged, each of which copies it.
        xml_io::RequireDocumentSize(data);
        if (isUnescaped) {
            unescaped = Unescape(data);
            data = unescaped;
        }
    } catch (const std::exception& e) {
        return Failed(e);
    }
    return ReadText(data, [&] { return xml_io::ParseDocument(data); });
}

// Takes the text by value because parsing in place uses the string as its working buffer. ReadText
// sees the same buffer through a view, so it has to log and measure the text before it calls the
// parse function.
HillSerialization::DeserializeResult HillSerialization::DeserializeInPlace(std::string data, bool isUnescaped) {
    try {
        xml_io::RequireDocumentSize(data);
        if (isUnescaped) data = Unescape(data);
    } catch (const std::exception& e) {
        return Failed(e);
    }
    return ReadText(data, [&] { return xml_io::ParseDocumentInPlace(data); });
}

bool HillSerialization::ReadsWithoutFixes(const XmlNode& root) {
    bool fixed = false;
    ForEachOldTerrainSwitch(root, [&fixed](XmlNode) { fixed = true; });
    return !fixed;
}

// Throws to its caller on malformed text, unlike the Deserialize pair, which returns a result.
std::string HillSerialization::BeforeDeserializationStringFixer(std::string_view text) {
    auto doc = ParseXml(text, true);
    if (!doc) throw HillFileError("There is an error in XML document: the text is not well-formed XML.");
    FixTerrainSwitches(doc->document_element());
    return WriteXml(*doc, "utf-16", false);
}
