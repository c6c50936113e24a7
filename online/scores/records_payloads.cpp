/*
 * Turns the exceptions of the serializers into return values: Written runs a writer, logs what it
 * throws and returns nothing, and each payload function settles what its caller then gets.
 */
#include "online/scores/records_payloads.h"

#include "engine/core/log.h"
#include "hill/file/custom_xml_serialization.h"
#include "hill/store/game_meta_data.h"

#include <exception>

namespace {

// The writer's result must convert to an optional string.
template <typename Write>
std::optional<std::string> Written(Write&& write) {
    try {
        return write();
    } catch (const std::exception& e) {
        Log::Error(std::string("RECORDS ERROR: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> RecordsPayload(const std::vector<RecordData>& records) {
    return Written([&] { return CustomXmlSerialization::SerializeObject(records); });
}

std::string HillPicksPayload() {
    return Written([] { return GameMetaData::CatalogueXml(); }).value_or("");
}
