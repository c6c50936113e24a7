/*
 * Looks the title up again on each call; null when it is missing.
 */
#include "profile/screen/profile_title.h"

#include "engine/core/game_object.h"

GameObject* ProfileTitle::Part(const char* child) {
    GameObject* title = GameObject::Find(Name);
    return title ? title->FindChild(child) : nullptr;
}
