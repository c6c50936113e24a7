// HeightMapGeneratorExtender: the maps of the last terrain build, kept until the next one: the
// final height map, which the exact-height lookup, the skirts, the forest and the height sheet
// read. Empty until a venue's terrain is built (the lookup then reads flat ground).
#pragma once

#include "terrain/grid/float_map.h"

class HeightMapGeneratorExtender {
public:
    static inline FloatMap heightMapCopy;

    static void Reset() { heightMapCopy = {}; }
};
