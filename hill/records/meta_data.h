// MetaData: provenance of a venue or a hill (ids, creator, dates) and the hill hash computed at
// the last full load.
#pragma once

#include <string>

struct MetaData {
    static constexpr const char* XmlName = "MetaData";

    std::string true_id;
    std::string creator_name;
    std::string creator_id;
    std::string create_date;
    // Independent of the four strings below: nothing in this record sets the flag when they are
    // filled.
    bool original_set = false;
    std::string true_id_original;
    std::string creator_name_original;
    std::string creator_id_original;
    std::string create_date_original;
    std::string cName;
    std::string cUID;
    // HillData::Print shows this beside a fresh hash. The check of stored jump results does not
    // use it; that compares with simulation_data.hash.
    std::string hill_hash;

    // Only stores the text it is given; the caller computes the hash first.
    void SetHash(const std::string& hash) { hill_hash = hash; }

    template <class V>
    void Members(V& v) {
        v.Field("true_id", true_id);
        v.Field("creator_name", creator_name);
        v.Field("creator_id", creator_id);
        v.Field("create_date", create_date);
        v.Field("original_set", original_set);
        v.Field("true_id_original", true_id_original);
        v.Field("creator_name_original", creator_name_original);
        v.Field("creator_id_original", creator_id_original);
        v.Field("create_date_original", create_date_original);
        v.Field("cName", cName);
        v.Field("cUID", cUID);
        v.Field("hill_hash", hill_hash);
    }
    // hill_hash takes part, so records with equal ids but different stored hashes are unequal.
    bool operator==(const MetaData&) const = default;
};
