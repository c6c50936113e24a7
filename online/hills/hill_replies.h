// Reading the online hills' replies. An upload, a report or a delete is answered "RES:\t1" when
// the server took it and "RES:\t0\t<reason>" when it refused it; a reply without a RES record is
// a refusal with no reason. A download's refusal is a RES record too, which no escaped hill file
// starts with; anything else is the escaped hill file, read by the game's hill file reader with
// its limits, like every other hill file. A vote's reply is the vote the server holds.
#pragma once

#include "hill/file/hill_serialization.h"

#include <optional>
#include <string>
#include <string_view>

struct HillAnswer {
    bool accepted = false;
    std::string reason{};
};

HillAnswer ReadHillAnswer(std::string_view reply);

struct HillDownload {
    // The server's refusal, when it refused.
    std::optional<HillAnswer> refusal;
    HillSerialization::DeserializeResult read;
};

HillDownload ReadHillDownload(std::string_view reply);

// The error dialog of a refusal: "ERROR: " and the server's reason, or `withoutReason`.
std::string RefusalText(const HillAnswer& answer, std::string_view withoutReason);

// The vote, when the whole reply is a decimal integer.
std::optional<int> ReadHillVote(std::string_view reply);
