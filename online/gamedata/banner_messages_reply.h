// StoreBannerMessages: the banner reply's non-empty lines into "MessageTopHeader" + n and their
// number into "MessageTopHeaderQuantity"; then every banner player of the scene reloads and runs.
#pragma once

#include <string_view>

void StoreBannerMessages(std::string_view reply);
