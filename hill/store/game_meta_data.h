// GameMetaData: the fixed catalogue of the built-in venues (29 venues, 36 hills) and the
// lookups that turn an index into a hill or venue identity. Tournaments, statistics, records and
// the start-up refresh walk it.
#pragma once

#include "hill/records/hill_pick.h"

#include <string>
#include <vector>

// One catalogue entry: a venue and the hill indices it holds.
struct Hill_IDS {
    static constexpr const char* XmlName = "Hill_IDS";

    int CID = -1;
    std::vector<int> HIDs{0};

    Hill_IDS() = default;
    explicit Hill_IDS(int CID) : CID(CID) {}
    Hill_IDS(int CID, std::vector<int> HIDs) : CID(CID), HIDs(std::move(HIDs)) {}

    template <class V>
    void Members(V& v) {
        v.Field("CID", CID);
        v.Field("HIDs", HIDs);
    }
    bool operator==(const Hill_IDS&) const = default;
};

class GameMetaData {
public:
    static constexpr int complexes_count = 29;
    static const std::vector<Hill_IDS>& hill_cids();

    static int GetHillsCount();
    static HillPick GetHillPick(int index);
    static HillPick GetComplexPick(int index);
    // The catalogue as the server-side table text.
    static std::string GeneratePHP();
    // The catalogue as a hill-file document whose root is the array of Hill_IDS.
    static std::string CatalogueXml();
};
