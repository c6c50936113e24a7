// The queries of the online hills' scripts, each in the order its script reads it. Every value is
// escaped, the ids that came from the server too, so that an id cannot end its pair or add one;
// the signatures are made over the texts before escaping. The delete's query starts with "&",
// right after its address's "?", as the script has always been addressed.
#pragma once

#include <string>
#include <string_view>

struct HillsPageRequest {
    int page = 0;
    int filter = 0;
    std::string customFilter{};
    int hsMin = -1;
    int hsMax = -1;
};

struct HillUploadRequest {
    std::string name{};
    int kPoint = 0;
    int hillSize = 0;
    float version = 0;
    std::string uid{};
    std::string creatorName{};
    std::string gameVersion{};
    bool isReport = false;
};

std::string HillsPageQuery(const HillsPageRequest& request, std::string_view uid);
// A download to keep names the player, whose payment the server takes for it.
std::string HillDownloadQuery(std::string_view hillId, bool isDownload, std::string_view uid);
std::string HillUploadQuery(const HillUploadRequest& request);
std::string HillDeleteQuery(std::string_view uid, std::string_view did, int buildIndex, std::string_view hillId,
                            std::string_view creatorId);
std::string HillRateQuery(std::string_view hillId, std::string_view uid, int vote, int level,
                          std::string_view gameVersion);
