#include "terrain/skirts/tg_help1.h"

#include "engine/core/game_object.h"

GameObject* TGHelp1::CreateTerrainAroundEachHill() { return GameObject::Create("AroundHillParent"); }
