#include "foundation/helpers/i_list_extensions.h"

#include <random>

RandomMine& IListExtensions::Rng() {
    static RandomMine rng(static_cast<int>(std::random_device{}()));
    return rng;
}
