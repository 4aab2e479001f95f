// Position, rotation and scale of a GameObject in its parent's frame, and the parent/child tree.
//
// Rotations are quaternions; Euler angles are degrees applied Z, then X, then Y (rotation = Ry * Rx * Rz).
// Scale may be negative (mirrored models). World values are computed through the parents and cached.
//
//   t->SetLocalPosition({0, 0, -0.4f});
//   glm::vec3 w = t->TransformPoint({1, 0, 0});    // local point -> world
//   glm::vec3 l = t->InverseTransformPoint(w);      // world point -> local
//   child->SetParent(t, /*worldPositionStays=*/false);
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject* owner) : gameObject_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    // Tree
    Transform* parent() const { return parent_; }
    // Moves this transform under `parent` (null: to the scene root), appended as last child.
    // With worldPositionStays the world pose is kept, otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name; "a/b/c" walks down by names. Null when not found.
    Transform* Find(std::string_view path) const;
    // A descendant at any depth by name, depth first; null when not found.
    Transform* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    Transform* root();

    // Local pose
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& q);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World pose
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    // Both world values at once: moving objects set them every frame.
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    const glm::mat4& localToWorldMatrix() const;
    // Changes whenever the world matrix is recomputed, so caches built on it can check it cheaply
    // (read it after localToWorldMatrix()).
    // Never the same for two world matrices of any transforms (0: not computed yet).
    std::uint64_t worldVersion() const { return worldVersion_; }
    // Cached with the world matrix: parents of moving objects are asked for it again and again.
    const glm::mat4& worldToLocalMatrix() const;

    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(rotation()) * d; }
    glm::vec3 TransformVector(const glm::vec3& v) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    // Euler helpers shared with other engine parts.
    static glm::quat Euler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

  private:
    friend class GameObject;
    friend class Scene;
    void _markDirty();
    void _detach();

    // The tree, the stale flags and the local pose first: placing a fresh object touches only these.
    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // Invariant, for the matrix and the rotation each: the descendants of a stale transform are stale too.
    mutable bool dirty_ = true;
    mutable bool rotationDirty_ = true;
    mutable bool inverseDirty_ = true;
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    mutable glm::mat4 world_{1.f};
    mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable glm::mat4 worldInverse_{1.f};
    mutable std::uint64_t worldVersion_ = 0;
};

}  // namespace engine
