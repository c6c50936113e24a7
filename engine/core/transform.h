// Transform: where a game object sits. Local position, rotation and scale relative to the parent;
// world values are derived from the chain of parents. Axes: x right, y up, z forward; Euler angles
// in degrees, applied z, then x, then y.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return owner; }

    Transform* Parent() const { return parent; }
    // Keeps the world pose when `worldPositionStays`, as moving an object under another should.
    // Never under itself or its own descendants.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return LiveChildren(); }
    size_t ChildCount() const { return children.size() - leftFromFront; }
    Transform* GetChild(size_t index) const { return index < ChildCount() ? children[leftFromFront + index] : nullptr; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by slash path ("Viewport/Content"), inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    const glm::vec3& LocalPosition() const { return localPosition; }
    const glm::quat& LocalRotation() const { return localRotation; }
    const glm::vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(const glm::vec3& position);
    void SetLocalRotation(const glm::quat& rotation);
    void SetLocalScale(const glm::vec3& scale);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 Position() const;
    glm::quat Rotation() const;
    glm::vec3 LossyScale() const;
    void SetPosition(const glm::vec3& position);
    void SetRotation(const glm::quat& rotation);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    glm::vec3 TransformDirection(const glm::vec3& direction) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& direction) const;

    void Translate(const glm::vec3& offset);
    void Rotate(const glm::vec3& eulerDegrees);

    // Counts every change of this transform or its parents; renderers cache on it.
    uint64_t Version() const;
    // Told of this transform's moves (`moved`), and of its new parents, sibling order, activation,
    // destruction and new or switched components (not `moved`); null tells nobody. A layout
    // watches its nodes with it. Turns and scalings are not told.
    using Watcher = void (*)(const Transform& transform, bool moved);
    void WatchWith(Watcher newWatcher) { watcher = newWatcher; }
    void TellWatcher(bool moved) const {
        if (watcher) watcher(*this, moved);
    }

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    friend class World;
    // Leaves the parent's list. While `goingParent` goes with all its children, they leave it from
    // the front one after another: each is only counted off, and the list drops them in one block
    // when it is next read, so that a holder of thousands goes in linear time.
    void DetachFromParent(const Transform* goingParent = nullptr);
    // The first child not yet counted off, found without dropping those that were.
    Transform* FrontChild() const { return GetChild(0); }
    std::vector<Transform*>& LiveChildren() const {
        if (leftFromFront) DropLeftFromFront();
        return children;
    }
    void DropLeftFromFront() const;
    void Touch();

    GameObject& owner;
    Transform* parent = nullptr;
    // Read through LiveChildren(): its first `leftFromFront` have already gone.
    mutable std::vector<Transform*> children;
    mutable size_t leftFromFront = 0;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    uint64_t version = 0;
    Watcher watcher = nullptr;
    // The world matrix and its inverse as they were at Version() `worldVersion` and
    // `inverseVersion`: children read and move in world terms every step under parents that mostly
    // stand still. Every change of a transform or of its chain of parents raises that Version().
    mutable uint64_t worldVersion = UINT64_MAX;
    mutable uint64_t inverseVersion = UINT64_MAX;
    mutable glm::mat4 worldMatrix{1.0f};
    mutable glm::mat4 inverseWorldMatrix{1.0f};
};
