/*
 * Supplies the one static random source that all Shuffle instantiations share.
 */
#include "foundation/helpers/i_list_extensions.h"

#include "foundation/helpers/seeded_source.h"

RandomMine& IListExtensions::Rng() {
    static SeededSource<RandomMine> rng;
    return rng();
}
