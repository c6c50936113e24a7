/*
 * Builds the query texts for listing, downloading, uploading, deleting and rating online hills.
 * Each function chains name and value pairs onto a RequestParameters and takes the finished text
 * from Query(), keeping no state between calls. The upload and the delete also carry a "hash" that
 * RequestHash makes from some of the same values, so a changed value must reach both places.
 */
#include "online/hills/hill_queries.h"

#include "foundation/helpers/invariant_text.h"
#include "online/requests/request_hash.h"
#include "online/requests/request_parameters.h"

// A bound of -1, the default, means no limit on that side; it is sent as -1, not left out.
std::string HillsPageQuery(const HillsPageRequest& request, std::string_view uid) {
    return RequestParameters()
        .Int("page", request.page)
        .Int("filter", request.filter)
        .Text("customFilter", request.customFilter)
        .Int("filterHSMin", request.hsMin)
        .Int("filterHSMax", request.hsMax)
        .Text("uid", uid)
        .Query();
}

std::string HillDownloadQuery(std::string_view hillId, bool isDownload, std::string_view uid) {
    RequestParameters query;
    query.Text("hill_id", hillId).Bool("isDownload", isDownload);
    // Without isDownload the "uid" pair is absent, not sent empty.
    if (isDownload) query.Text("uid", uid);
    return query.Query();
}

std::string HillUploadQuery(const HillUploadRequest& request) {
    RequestParameters query;
    query.Text("hill_name", request.name)
        .Int("k_point", request.kPoint)
        .Int("hill_size", request.hillSize)
        .Text("hill_id", request.uid)
        .Text("creator_id", request.uid)
        .Text("creator_name", request.creatorName)
        .Float("hill_version", request.version)
        .Text("ver", request.gameVersion)
        .Text("hash", RequestHash({request.name, request.uid}));
    // An ordinary upload has no "report" pair at all, rather than one of 0.
    if (request.isReport) query.Int("report", 1);
    return query.Query();
}

std::string HillDeleteQuery(std::string_view uid, std::string_view did, int buildIndex, std::string_view hillId,
                            std::string_view creatorId) {
    // The build number is turned to text once, so that the "bi" pair and the hash are made from
    // the same characters.
    const std::string build = IntToText(buildIndex);
    return "&" + RequestParameters()
                     .Text("uid", uid)
                     .Text("did", did)
                     .Text("bi", build)
                     .Text("hill_id", hillId)
                     .Text("creator_id", creatorId)
                     .Text("hash", RequestHash({build, uid, hillId}))
                     .Query();
}

std::string HillRateQuery(std::string_view hillId, std::string_view uid, int vote, int level,
                          std::string_view gameVersion) {
    // This query names its ids "hill_uid" and "user_uid", where the download and delete queries
    // say "hill_id" and "uid".
    return RequestParameters()
        .Text("hill_uid", hillId)
        .Text("user_uid", uid)
        .Int("vote", vote)
        .Int("level", level)
        .Text("ver", gameVersion)
        .Query();
}
