// InitialLoaderObject: the mark on the root of every persistent service object, saying which
// kind of service it is, so that the loader of each scene creates only the missing ones.
#pragma once

#include "engine/core/component.h"

class InitialLoaderObject : public Component {
public:
    enum class Type {
        NONE = 0,
        UI_SOUNDS = 1,
        GAME_MUSIC = 2,
        AD_MANAGER = 3,
        CV_OR_CH = 4,
        SERVER_COM = 5,
        CV_VALIDATION = 6,
        CV_TIMER = 7,
        ICT = 8,
        SCENE_CONTR = 9,
        EXT_OBJ = 10,
        CAM_HOLD = 11,
        TT = 12,
        IGDC = 13,
        STEAM = 14,
        HINTS = 15,
    };
    static constexpr int TypeCount = 16;
    static const char* Name(Type type);

    explicit InitialLoaderObject(Type type = Type::NONE) : type(type) {}
    Type type;
};
