/*
 * Parses the XML payloads of the records scripts into rows and pairs, and converts numbers from
 * and to text. Each reader checks the root element through Root and converts the number fields
 * with the small helpers, which throw BadPayload on a bad one. The reader catches that and returns
 * nothing, so a partly filled list never gets out.
 */
#include "server/scripts/record_payloads.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

namespace LocalServer {

namespace {

// Thrown inside the readers only: a payload is taken whole or not at all.
struct BadPayload {};

// The returned node is only a handle into the document, so the caller must keep the document alive
// while it uses the node.
std::optional<pugi::xml_node> Root(pugi::xml_document& document, std::string_view xml, const char* name) {
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != name) return std::nullopt;
    return root;
}

// A missing child gives an empty text, which IntOf and RealOf refuse but a text field such as the
// name accepts. The view points into the document.
std::string_view TextOf(const pugi::xml_node& node, const char* child) { return node.child(child).child_value(); }

int64_t IntOf(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the comparison with the end is
    // what refuses "12a". Leading blanks and a plus sign fail too.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) throw BadPayload{};
    return value;
}

double RealOf(std::string_view text) {
    const std::optional<double> value = NumberOf(text);
    if (!value) throw BadPayload{};
    return *value;
}

RecordRow RecordOf(const pugi::xml_node& node) {
    return {.cid = IntOf(TextOf(node, "CID")),
            .hid = IntOf(TextOf(node, "HID")),
            .name = std::string(TextOf(node, "name")),
            .distance = RealOf(TextOf(node, "distance")),
            .date = std::string(TextOf(node, "date")),
            .jumps = IntOf(TextOf(node, "jumps")),
            .version = std::string(TextOf(node, "game_version")),
            .bi = IntOf(TextOf(node, "build_index")),
            .easy = IntOf(TextOf(node, "easy_mode")),
            .windAngle = RealOf(TextOf(node, "wind_angle")),
            .windStrength = RealOf(TextOf(node, "wind_strength"))};
}

}  // namespace

std::optional<std::vector<RecordRow>> ReadRecordsPayload(std::string_view xml) {
    pugi::xml_document document;
    const std::optional<pugi::xml_node> root = Root(document, xml, "ArrayOfRecordData");
    if (!root) return std::nullopt;
    std::vector<RecordRow> records;
    try {
        for (const pugi::xml_node& node : root->children("RecordData")) records.push_back(RecordOf(node));
    } catch (const BadPayload&) {
        return std::nullopt;
    }
    return records;
}

std::optional<std::vector<std::pair<int64_t, int64_t>>> ReadHillPicksPayload(std::string_view xml) {
    pugi::xml_document document;
    const std::optional<pugi::xml_node> root = Root(document, xml, "ArrayOfHill_IDS");
    if (!root) return std::nullopt;
    std::vector<std::pair<int64_t, int64_t>> picks;
    try {
        for (const pugi::xml_node& venue : root->children("Hill_IDS")) {
            const int64_t cid = IntOf(TextOf(venue, "CID"));
            // A venue without hills adds no pairs, yet its CID must still parse.
            for (const pugi::xml_node& hill : venue.child("HIDs").children("int"))
                picks.emplace_back(cid, IntOf(hill.child_value()));
        }
    } catch (const BadPayload&) {
        return std::nullopt;
    }
    return picks;
}

std::optional<double> NumberOf(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", hence the finite check: a NaN would slip through
    // later comparisons with a bound.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string NumberText(double value) {
    char digits[32];
    // Narrowing to float first keeps the text short: the float nearest 0.1 prints as "0.1", but
    // widened to double it would print as "0.10000000149011612".
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<float>(value)).ptr;
    return std::string(digits, end);
}

}  // namespace LocalServer
