// GenericSingleton<T>: keeps the first instance of T alive across scene changes; a later copy
// deactivates and destroys its own object at once. KeepAlive keeps a persistent service object
// that has no single-instance component of its own: one kept object per name.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"

template <typename T>
class GenericSingleton : public Component {
public:
    static T* Instance() { return instance.Get(); }

    void Awake() override { SingletonAwake(); }

protected:
    // False when this is a later copy, which is then already on its way out.
    bool SingletonAwake() {
        if (T* live = instance.Get(); live && live != this && !live->IsDestroyRequested()) {
            GetGameObject().SetActive(false);
            Destroy(&GetGameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        GameObject* root = &GetGameObject();
        while (root->Parent()) root = root->Parent();
        DontDestroyOnLoad(root);
        return true;
    }

private:
    static inline Ref<T> instance;
};

class KeepAlive : public Component {
public:
    void Awake() override {
        GameObject* root = &GetGameObject();
        while (root->Parent()) root = root->Parent();
        DontDestroyOnLoad(root);
    }
};
