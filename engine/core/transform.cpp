/*
 * Keeps a tree of local poses and derives world values by walking up the parents. Each pose change
 * calls Touch(), which stamps the transform from one shared counter; Version() takes the highest
 * stamp on the chain, and the cached matrices are rebuilt once that differs from the number they
 * were made at. World setters convert through the parent and store local values only. Position,
 * parent and sibling changes also go to the watcher.
 */
#include "engine/core/transform.h"

#include "engine/core/assert.h"
#include "engine/core/game_object.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>

namespace {

// Shared by all transforms, so a new stamp is above every earlier one. With a counter each, a
// parent going from 3 to 4 would stay hidden behind a child at 9 and the child's matrix would go
// stale.
std::atomic<uint64_t> changeCounter{0};

float NormalizeDegrees(float degrees) {
    // fmod keeps the sign: -90 stays -90 and becomes 270 below. A tiny negative angle lands at or
    // just under 360 and is turned into 0, so results stay from 0 up to less than 360.
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) result += 360.0f;
    if (result >= 360.0f - 1e-4f) result = 0.0f;
    return result;
}

}  // namespace

void Transform::Touch() { version = ++changeCounter; }

uint64_t Transform::Version() const {
    uint64_t result = version;
    for (const Transform* p = parent; p; p = p->parent) result = std::max(result, p->version);
    return result;
}

void Transform::DropLeftFromFront() const {
    children.erase(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(leftFromFront));
    leftFromFront = 0;
}

void Transform::DetachFromParent(const Transform* goingParent) {
    if (!parent) return;
    // Told while the old parent is still set, so the watcher can see which tree is being left.
    TellWatcher(false);
    if (parent == goingParent && parent->FrontChild() == this) {
        ++parent->leftFromFront;
    } else {
        // A child stands once among its siblings.
        auto& siblings = parent->LiveChildren();
        // LiveChildren() has dropped the counted-off children by now, so the search sees present
        // siblings only.
        if (auto at = std::find(siblings.begin(), siblings.end(), this); at != siblings.end()) siblings.erase(at);
    }
    parent = nullptr;
    Touch();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // An object under itself or under one of its own descendants would make the tree a loop.
    SKIJUMP_ASSERT(!newParent || !newParent->IsChildOf(*this));
    if (newParent == parent || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;
    // World values are read before the detach, while the old chain still defines them.
    glm::vec3 worldPosition = Position();
    glm::quat worldRotation = Rotation();
    glm::vec3 worldScale = LossyScale();
    GameObject* oldRoot = parent ? nullptr : &owner;
    DetachFromParent();
    parent = newParent;
    if (parent) parent->children.push_back(this);
    // Before anyone is told, so that no world matrix of the old chain is taken for the new one.
    Touch();
    owner.OnParentChanged(oldRoot != nullptr);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // Scale is divided per axis: world scale 6 under a parent of 2 gives local 3. On an axis
        // where the parent's scale is 0, the world value is stored as it is.
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        auto safeDivide = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localScale = {safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                      safeDivide(worldScale.z, parentScale.z)};
    }
    Touch();
    TellWatcher(false);
}

int Transform::GetSiblingIndex() const {
    if (!parent) return owner.RootIndex();
    const auto& siblings = parent->LiveChildren();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent) {
        owner.SetRootIndex(index);
        return;
    }
    auto& list = parent->LiveChildren();
    // Taken out before the clamp, so the index counts among the others: of four children the
    // highest place is 3, the last. SetAsLastSibling() relies on this clamp for its huge index.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    Touch();
    TellWatcher(false);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// An empty path gives this transform itself. At each level the first child of that name is taken,
// with no way back: if the first "A" has no "B", "A/B" gives null even when a second "A" has one.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->LiveChildren()) {
            if (child->owner.Name() == name) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->parent)
        if (p == &ancestor) return true;
    return false;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    // The watcher is called before the new value is stored and still reads the old position;
    // setting an equal position tells nobody.
    if (position != localPosition) TellWatcher(true);
    localPosition = position;
    Touch();
}
void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation = glm::normalize(rotation);
    Touch();
}
void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale = scale;
    Touch();
}
glm::vec3 Transform::LocalEulerAngles() const { return QuatToEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(EulerToQuat(degrees)); }

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::mat4_cast(localRotation);
    // Scaling the rotation's columns equals multiplying by a scale matrix on the right: scale
    // first, then rotation, then translation.
    m[0] *= localScale.x;
    m[1] *= localScale.y;
    m[2] *= localScale.z;
    m[3] = glm::vec4(localPosition, 1.0f);
    return m;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    const uint64_t now = Version();
    // The chain is still walked for Version() on each call; the cache saves the matrix products.
    if (now != worldVersion) {
        glm::mat4 m = LocalMatrix();
        for (const Transform* p = parent; p; p = p->parent) m = p->LocalMatrix() * m;
        worldMatrix = m;
        worldVersion = now;
    }
    return worldMatrix;
}

glm::mat4 Transform::WorldToLocalMatrix() const {
    const uint64_t now = Version();
    if (now != inverseVersion) {
        inverseWorldMatrix = glm::inverse(LocalToWorldMatrix());
        inverseVersion = now;
    }
    return inverseWorldMatrix;
}

glm::vec3 Transform::Position() const {
    // Goes through the parent's cached matrix, which its children share, so this transform's own
    // need not be built.
    return parent ? glm::vec3(parent->LocalToWorldMatrix() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

glm::quat Transform::Rotation() const {
    // Built from rotations alone; scale has no part in it.
    glm::quat q = localRotation;
    for (const Transform* p = parent; p; p = p->parent) q = p->localRotation * q;
    return q;
}

glm::vec3 Transform::LossyScale() const {
    glm::vec3 s = localScale;
    for (const Transform* p = parent; p; p = p->parent) s *= p->localScale;
    return s;
}

void Transform::SetPosition(const glm::vec3& position) {
    const glm::vec3 local = parent ? glm::vec3(parent->WorldToLocalMatrix() * glm::vec4(position, 1.0f)) : position;
    if (local != localPosition) TellWatcher(true);
    localPosition = local;
    Touch();
}

void Transform::SetRotation(const glm::quat& rotation) {
    localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * rotation) : glm::normalize(rotation);
    Touch();
}

glm::vec3 Transform::EulerAngles() const { return QuatToEuler(Rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const { return Rotation() * direction; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& direction) const {
    return glm::inverse(Rotation()) * direction;
}

// The offset runs along the parent's axes and is not turned by this transform's rotation.
void Transform::Translate(const glm::vec3& offset) { SetLocalPosition(localPosition + offset); }
// Multiplied on the right, so the turn is about the transform's own axes.
void Transform::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(localRotation * EulerToQuat(eulerDegrees)); }

glm::quat Transform::EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    // Inverse of y * x * z: pitch from the rotated forward and up vectors.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[2] is the rotated forward vector, whose y is minus the sine of the pitch: at 30 degrees it
    // is -0.5. Rounding can push it just past 1, where asin gives NaN, hence the clamp.
    float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking almost straight up or down, yaw and roll turn about the same line and can't be
        // told apart. Roll is set to 0 and yaw takes both: (90, 40, 10) reads back as (90, 30, 0),
        // the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)), NormalizeDegrees(glm::degrees(z))};
}
