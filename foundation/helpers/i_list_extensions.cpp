#include "foundation/helpers/i_list_extensions.h"

#include "foundation/helpers/common_functions.h"

#include <random>

RandomMine& IListExtensions::Rng() {
    static RandomMine rng(static_cast<int>(CommonFunctions::SourceSeed()));
    return rng;
}
