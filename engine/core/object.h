// Object: the base of everything that lives in a scene (game objects and their components).
// Ref<T>: a weak handle that reads as null once its object has been destroyed, so game code can
// keep references across frames without dangling pointers. Every object goes when its world ends;
// a Ref from an ended world reads as null too, and must not be dereferenced.
#pragma once

#include "engine/core/assert.h"

#include <cstddef>
#include <cstdint>

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t HandleIndex() const { return handleIndex; }
    uint32_t HandleGeneration() const { return handleGeneration; }
    // True from the moment Destroy() is called (the object itself goes at the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested; }

private:
    friend class World;
    uint32_t handleIndex;
    uint32_t handleGeneration;
    bool destroyRequested = false;
};

namespace handles {
Object* Resolve(uint32_t index, uint32_t generation);
// True for a handle given out in a world that has ended since.
bool FromEndedWorld(uint32_t generation);
// Called by the world once its last object has gone: handles given out so far are from an ended world.
void EndWorld();
}  // namespace handles

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            index = object->HandleIndex();
            generation = object->HandleGeneration();
        }
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return generation == 0 ? nullptr : static_cast<T*>(handles::Resolve(index, generation)); }
    // Asked through Get or as a bool, a Ref reads as null once its object is gone; reaching
    // through it then is a programmer error, whether its world has ended or only its object.
    T* operator->() const {
        T* object = Get();
        SKIJUMP_ASSERT(object || !handles::FromEndedWorld(generation));
        SKIJUMP_ASSERT(object);
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    uint32_t index = 0;
    uint32_t generation = 0;
};

// Destroys a game object (with its children) or a component at the end of the frame, or once
// `delaySeconds` of scaled time have passed.
void Destroy(Object* object, float delaySeconds = 0.0f);
