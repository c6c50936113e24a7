#include "ui/home/home_tiles.h"

void HomeTiles::Rebuild(const std::optional<std::vector<GMSD>>&) {}
