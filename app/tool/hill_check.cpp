// skijump-tool hill-check FILE: reads a hill file as the game does and prints the venue's name,
// its hills with K and HS, and the format version the file was written in.
#include "app/tool/tool_commands.h"

#include "engine/serial/xml.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/file/hill_serialization.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace {

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

std::string VersionOf(const XmlNode& record, const char* member) {
    const XmlNode version = record.child(member);
    return version ? version.text().get() : "0";
}

// The versions written in the file, before the reader upgrades them: the venue's, then each
// hill's.
std::vector<std::string> FileVersions(const std::string& text) {
    auto doc = ParseXml(text);
    if (!doc) return {};
    const XmlNode root = doc->document_element();
    if (std::string_view(root.name()) == "HillData")
        return {VersionOf(root, "hill_version"), VersionOf(root, "hill_version")};
    std::vector<std::string> versions = {VersionOf(root, "complex_version")};
    for (XmlNode hill = root.child("hills").child("HillData"); hill; hill = hill.next_sibling("HillData")) {
        versions.push_back(VersionOf(hill, "hill_version"));
    }
    return versions;
}

int Run(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "hill-check: usage: skijump-tool hill-check FILE\n");
        return 2;
    }
    // A pipe or a device would block the read or never end it; a hill file is a file.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(args[0], error);
    if (!error && !std::filesystem::is_regular_file(status)) {
        std::fprintf(stderr, "hill-check: %s is not a regular file\n", args[0].c_str());
        return 1;
    }
    std::ifstream file(args[0], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "hill-check: cannot open %s\n", args[0].c_str());
        return 1;
    }
    // One byte past the reader's limit is enough for it to refuse the file; a larger file is never
    // held whole.
    std::string text(2 * xml_io::MaxDocumentBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(file.gcount()));
    const HillSerialization::DeserializeResult result = HillSerialization::Deserialize(text, false);
    if (result.code != HillSerialization::DeserializeResultCode::OK) {
        std::fprintf(stderr, "hill-check: %s is not a readable hill file (%s: %s)\n", args[0].c_str(),
                     std::string(HillSerialization::CodeName(result.code)).c_str(), OneLine(result.error).c_str());
        return 1;
    }
    const HillComplexData& venue = *result.venue;
    const std::vector<std::string> versions = FileVersions(text);
    const auto version = [&](size_t i) { return i < versions.size() ? versions[i] : std::string("0"); };
    std::printf("venue: %s  CID %d  %s  format version %s\n", OneLine(venue.complex_name).c_str(), venue.CID,
                std::string(DataModel::CountryName(venue.location)).c_str(), version(0).c_str());
    for (size_t i = 0; i < venue.hills.size(); ++i) {
        const HillData& hill = venue.hills[i];
        std::printf("hill %zu: %s  K %d  HS %d  format version %s\n", i, OneLine(hill.construction.hill_name).c_str(),
                    hill.construction.k_point, hill.construction.hill_size, version(i + 1).c_str());
    }
    return 0;
}

}  // namespace

ToolCommand HillCheckCommand() { return {"hill-check", "hill-check FILE", Run}; }
