// HillSerialization: the hill file of one venue: writing, and reading a stored, downloaded or
// legacy single-hill text into a venue at the current format version. Used by the hill store,
// the online downloads and uploads, and skijump-tool.
#pragma once

#include "engine/serial/xml.h"
#include "hill/records/hill_complex_data.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class HillSerialization {
public:
    enum class DeserializeResultCode { NULL_ = 0, OK = 1, NO_DATA = 401 };

    struct DeserializeResult {
        DeserializeResultCode code = DeserializeResultCode::NULL_;
        // Present only with OK.
        std::optional<HillComplexData> venue;
        // Why the text gave no venue.
        std::string error;
    };

    static std::string_view CodeName(DeserializeResultCode code);

    static std::pair<bool, std::string> Serialize(const HillComplexData& venue);
    static std::string SerializeSimple(const HillComplexData& venue);

    // Never throws. Any read or upgrade error, and a hill left without valid profiles, gives
    // NULL and no venue. `isUnescaped`: the markup arrives escaped as character entities (texts
    // from the server).
    static DeserializeResult Deserialize(std::string_view data, bool isUnescaped);
    // Deserialize reading the text where it lies, which spares copying a venue's megabytes.
    static DeserializeResult DeserializeInPlace(std::string data, bool isUnescaped);

    // Whether Deserialize takes the venue document `root` as it stands, with no old terrain switch
    // in it to rewrite before reading: then the document's text, stored, reads back as the venue
    // FromRoot makes of it.
    static bool ReadsWithoutFixes(const XmlNode& root);

    // Old files stored the terrain switches as "true"/"false"; both become "0".
    static std::string BeforeDeserializationStringFixer(std::string_view text);
};
