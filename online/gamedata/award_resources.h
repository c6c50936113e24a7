// HandleAwardResources: the award resource reply of custom tournaments (the owners of CT-codes
// and their trophy pictures) into the award store, then "DR_ID" = "SR_ID" so the next start-up
// fetches them again only when the server's data revision grew. A reply with an award record of
// the wrong field count, or one that cannot be a reply (reply_checks.h), changes nothing, "DR_ID"
// included, so the next start-up asks again.
#pragma once

#include <string_view>

void HandleAwardResources(std::string_view reply);
