// Area terrain/skirts: the land around each hill.
// TGHelp1: the terrain skirts around the hills of the open venue. Until the skirts are
// triangulated, the holder "AroundHillParent" is made empty, so the venue builder's steps after
// it run unchanged.
#pragma once

class GameObject;

class TGHelp1 {
public:
    static GameObject* CreateTerrainAroundEachHill();
};
