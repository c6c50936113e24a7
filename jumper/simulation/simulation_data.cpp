#include "jumper/simulation/simulation_data.h"

#include "engine/core/log.h"
#include "hill/file/custom_xml_serialization.h"

#include <array>
#include <cstring>

namespace {

constexpr std::array<std::string_view, 26> WindNames = {
    "WIND_A100_D0",  "WIND_A100_D1",  "WIND_A100_D2",  "WIND_A100_D3",  "WIND_A100_D4",  "WIND_A100_D5",
    "WIND_A100_D6",  "WIND_A100_D7",  "WIND_A100_D8",  "WIND_A100_D9",  "WIND_A100_D10", "WIND_A100_D11",
    "WIND_A100_D12", "WIND_A100_D13", "WIND_A100_D14", "WIND_A100_D15", "WIND_A50_D0",   "WIND_A50_D1",
    "WIND_A50_D2",   "WIND_A50_D3",   "WIND_A50_D4",   "WIND_A50_D5",   "WIND_A50_D6",   "WIND_A50_D7",
    "WIND_A0_D0",    "MAIN"};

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
        const XmlNode keyNode = RequiredChild(xml_io::FirstElement(item), "key");
        const XmlNode valueNode = RequiredChild(xml_io::OrderedReader::NextElement(keyNode), "value");
        const XmlNode keyElement = RequiredChild(xml_io::FirstElement(keyNode), SimulationKey::XmlName.c_str());
        const XmlNode valueElement = RequiredChild(xml_io::FirstElement(valueNode), SimulationResult::XmlName);
        SimulationKey key;
        SimulationResult value;
        xml_io::ReadMember(keyElement, key);
        xml_io::ReadMember(valueElement, value);
        if (!results.TryAdd(key, value)) unique = false;
    }
    return unique;
}

}  // namespace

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

void SimulationData::WriteXml(std::string& out, int depth, std::string_view name) const {
    xml_io::OpenTag(out, name, depth);
    results.WriteXml(out, depth + 1, "results");
    xml_io::WriteMember(out, "hash", hash, depth + 1);
    xml_io::CloseTag(out, name, depth);
}

void SimulationData::ReadXml(const XmlNode& node) {
    bool duplicate = false;
    for (XmlNode child = xml_io::FirstElement(node); child; child = xml_io::OrderedReader::NextElement(child)) {
        if (std::strcmp(child.name(), "results") == 0) {
            results.Clear();
            if (!xml_io::IsNil(child) && !ReadResults(child, results)) duplicate = true;
        } else if (std::strcmp(child.name(), "hash") == 0) {
            xml_io::ReadMember(child, hash);
        } else {
            xml_io::UnknownElement(child, XmlName);
        }
    }
    if (duplicate) {
        Log::Error("SIMULATION DATA: THE SAME KEY TWICE, RESULTS DROPPED");
        results.Clear();
        hash.clear();
    }
}

bool SimulationData::operator==(const SimulationData& o) const {
    if (hash != o.hash || results.Count() != o.results.Count()) return false;
    auto a = results.begin();
    for (auto b = o.results.begin(); b != o.results.end(); ++a, ++b) {
        if (!(a->first == b->first) || !(a->second == b->second)) return false;
    }
    return true;
}
