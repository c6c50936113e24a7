/*
 * Returns an empty text before the limit is looked at; CommonFunctions::NormalizeLength handles
 * the others.
 */
#include "foundation/helpers/string_ext.h"

#include "foundation/helpers/common_functions.h"

#include <stdexcept>

std::string StringExt::Truncate(std::string_view value, int maxLength) {
    if (value.empty()) return std::string(value);
    return CommonFunctions::NormalizeLength(value, maxLength);
}
