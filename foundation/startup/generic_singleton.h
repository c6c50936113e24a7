// GenericSingleton<T>: keeps the first instance of T alive across scene changes; a later copy
// deactivates and destroys its own object at once. The keepers below carry the persistent
// service objects that have no single-instance component of their own, one keeper class per
// service, so that no service ever has a second copy; DontDestroy is the older keeper with its
// own instance, and DestroySteam removes what belongs to the Steam build only.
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
        DontDestroyOnLoad(&GetGameObject().Root());
        return true;
    }

private:
    static inline Ref<T> instance;
};

// KeepAlive, KeepAlive2 .. KeepAlive16: keepers without members, each one more independent
// persistent object.
template <int N>
class KeepAliveNumber : public GenericSingleton<KeepAliveNumber<N>> {};
using KeepAlive = KeepAliveNumber<1>;
using KeepAlive2 = KeepAliveNumber<2>;
using KeepAlive3 = KeepAliveNumber<3>;
using KeepAlive4 = KeepAliveNumber<4>;
using KeepAlive5 = KeepAliveNumber<5>;
using KeepAlive6 = KeepAliveNumber<6>;
using KeepAlive7 = KeepAliveNumber<7>;
using KeepAlive8 = KeepAliveNumber<8>;
using KeepAlive9 = KeepAliveNumber<9>;
using KeepAlive10 = KeepAliveNumber<10>;
using KeepAlive11 = KeepAliveNumber<11>;
using KeepAlive12 = KeepAliveNumber<12>;
using KeepAlive13 = KeepAliveNumber<13>;
using KeepAlive14 = KeepAliveNumber<14>;
using KeepAlive15 = KeepAliveNumber<15>;
using KeepAlive16 = KeepAliveNumber<16>;

// The validation screen's keeper.
class DoNotDestroyValidation : public GenericSingleton<DoNotDestroyValidation> {};

// Like a keeper, but a later copy is destroyed without being switched off first.
class DontDestroy : public Component {
public:
    static DontDestroy* Instance() { return instance.Get(); }

    void Awake() override {
        if (DontDestroy* live = instance.Get(); live && live != this && !live->IsDestroyRequested()) {
            Destroy(&GetGameObject());
            return;
        }
        instance = this;
        DontDestroyOnLoad(&GetGameObject().Root());
    }

    // No instance, as at program start; the process-state reset calls it.
    static void Reset() { instance = {}; }

private:
    static inline Ref<DontDestroy> instance;
};

// Removes, at its creation, the whole object tree it belongs to.
class DestroySteam : public Component {
public:
    void Awake() override;
};
