// StoreBannerMessages: the banner reply's non-empty lines into "MessageTopHeader" + n and their
// number into "MessageTopHeaderQuantity"; then every banner player of the scene reloads and runs.
// A reply with a line that is not a banner of eight TAB fields, or that cannot be a reply at all
// (reply_checks.h: an HTML error page above all), is logged and changes nothing.
#pragma once

#include <string_view>

void StoreBannerMessages(std::string_view reply);
