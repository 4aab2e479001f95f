// Transform math and the parent/child tree.
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Goes down one level per path part: "Arm/Hand" looks for a child Arm, then for Hand among its
// children. The first child with a matching name is taken without trying later namesakes, so a
// missing Hand there gives null. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->gameObject_->name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// Depth first: a child's whole subtree is searched before its next sibling. The transform itself
// is not tested.
Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_) {
        if (c->gameObject_->name() == name) return c;
        if (Transform* t = c->FindDeep(name)) return t;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // Clamped against the list without this entry. Moving A in [A, B, C] to index 1 gives [B, A,
    // C]; index 9 puts it last.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

// A transform counts as its own child, so SetParent also refuses to parent a transform to itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// Does not mark the cached matrices stale; SetParent does so once the new parent is in place.
void Transform::_detach() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // From the back: pools and maps mostly take back what they added last.
    auto it = std::find(sib.rbegin(), sib.rend(), this);
    // A reverse iterator's base points one element past it, so stepping on once first gives the
    // element itself.
    if (it != sib.rend()) sib.erase(std::next(it).base());
    parent_ = nullptr;
    gameObject_->_refreshActiveInHierarchy();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    bool wasActive = gameObject_->activeInHierarchy();
    glm::vec3 wp{}, ws{};
    glm::quat wr{};
    if (worldPositionStays) {
        // Read before detaching, while the values still come from the old parent.
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    _detach();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    gameObject_->_refreshActiveInHierarchy();
    if (worldPositionStays) {
        // The local values are solved from world = parent * local. A world scale of 2 under a
        // parent scale of 4 gives a local 0.5; a parent scale of 0 is divided as 1 to avoid
        // dividing by zero.
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.f);
        glm::quat parentRot = parent ? parent->rotation() : glm::quat(1, 0, 0, 0);
        localRotation_ = glm::inverse(parentRot) * wr;
        localScale_ =
            ws / glm::vec3(parentScale.x == 0 ? 1 : parentScale.x, parentScale.y == 0 ? 1 : parentScale.y,
                           parentScale.z == 0 ? 1 : parentScale.z);
        localPosition_ = parent ? parent->InverseTransformPoint(wp) : wp;
    }
    _markDirty();
    bool nowActive = gameObject_->activeInHierarchy();
    // Sent last, when the tree and the local values are final, and just when the state really
    // changed.
    if (wasActive != nowActive) gameObject_->_propagateActive(nowActive);
}

// Recomputing a cache refreshes the ancestors' caches on the way, so a fresh one implies fresh
// ones above it. Reading a position refreshes the matrix but not the rotation, hence both flags
// must be stale before the walk down may stop.
void Transform::_markDirty() {
    // For each cache, the descendants of a transform whose cache is stale have stale caches too.
    if (dirty_ && rotationDirty_) return;
    dirty_ = true;
    rotationDirty_ = true;
    for (Transform* c : children_) c->_markDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    _markDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalized so that rounding from repeated turns does not build up and distort the matrix.
    localRotation_ = glm::normalize(q);
    _markDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    _markDirty();
}

glm::quat Transform::Euler(const glm::vec3& d) {
    glm::vec3 r = glm::radians(d);
    // Applied to a vector from right to left: z first, then x, then y. ToEuler relies on this
    // order.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes by column first; this lets the formulas below use row, column.
    auto M = [&](int r, int c) { return m[c][r]; };
    // In the y * x * z order this entry is minus the sine of x. The clamp keeps rounding from
    // pushing asin out of its domain.
    float sx = std::clamp(-M(1, 2), -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(M(0, 2), M(2, 2));
        z = std::atan2(M(1, 0), M(1, 1));
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told
        // apart, so z is set to 0 and y takes the whole turn. Euler(90, 30, 10) comes back as
        // about (90, 20, 0).
        y = std::atan2(-M(2, 0), M(0, 0));
        z = 0.f;
    }
    auto wrap = [](float deg) {
        // Brings the angle into 0 to 360, the upper end excluded: -90 becomes 270. Values just
        // under 360 become 0, so a tiny negative rounding error does not read as a full turn.
        deg = std::fmod(deg, 360.f);
        if (deg < 0) deg += 360.f;
        if (deg >= 359.9995f) deg = 0.f;
        return deg;
    };
    return {wrap(glm::degrees(x)), wrap(glm::degrees(y)), wrap(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    // Pooled pieces are reset to no turn on every spawn: no trigonometry for that.
    if (degrees == glm::vec3(0.f)) {
        localRotation_ = glm::quat(1.f, 0.f, 0.f, 0.f);
        _markDirty();
        return;
    }
    SetLocalRotation(Euler(degrees));
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (dirty_) {
        // translate * rotate * scale, written out: the same values without two full products.
        const glm::mat3 r = glm::mat3_cast(localRotation_);
        glm::mat4 local;
        local[0] = glm::vec4(r[0] * localScale_.x, 0.f);
        local[1] = glm::vec4(r[1] * localScale_.y, 0.f);
        local[2] = glm::vec4(r[2] * localScale_.z, 0.f);
        local[3] = glm::vec4(localPosition_, 1.f);
        // The recursion brings stale ancestors up to date first; fresh ones return their cached
        // matrix.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        dirty_ = false;
        // The inverse is just marked here and computed when worldToLocalMatrix asks for it.
        inverseDirty_ = true;
        // Unique across all transforms, so a cache keyed by it alone never mistakes one transform for
        // another.
        static std::uint64_t lastVersion = 0;
        worldVersion_ = ++lastVersion;
    }
    return world_;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

glm::quat Transform::rotation() const {
    if (rotationDirty_) {
        // Composed from rotations instead of being taken from the matrix, so scale does not
        // disturb it.
        worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        rotationDirty_ = false;
    }
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    if (parent_) {
        // Both values depend on the parent alone, so they can be set together with a single pass
        // of _markDirty.
        localPosition_ = parent_->InverseTransformPoint(p);
        localRotation_ = glm::normalize(glm::inverse(parent_->rotation()) * q);
    } else {
        localPosition_ = p;
        localRotation_ = glm::normalize(q);
    }
    _markDirty();
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(Euler(degrees));
}

// Multiplies the scales axis by axis up the tree and ignores rotation: 2 under 3 gives 6. A skew
// from uneven scales under a rotated parent is not represented.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.f));
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    // Must come before the test below: recomputing the world matrix is what marks the inverse
    // stale.
    const glm::mat4& world = localToWorldMatrix();
    if (inverseDirty_) {
        worldInverse_ = glm::affineInverse(world);  // world matrices are affine: no full 4x4 inverse
        inverseDirty_ = false;
    }
    return worldInverse_;
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.f));
}

glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    // The zero fourth component leaves out the translation, while scale and rotation still apply;
    // TransformPoint uses 1 to include it.
    return glm::vec3(localToWorldMatrix() * glm::vec4(v, 0.f));
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    if (worldSpace) {
        SetPosition(position() + delta);
    } else {
        SetPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat r = Euler(eulerDegrees);
    if (worldSpace) {
        // A turn multiplied from the left is about the world axes; from the right, as below, about
        // the transform's own.
        SetRotation(r * rotation());
    } else {
        SetLocalRotation(localRotation_ * r);
    }
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 f = worldTarget - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it
    // was.
    if (glm::length(f) < 1e-6f) return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(worldUp, f);
    // The cross product vanishes when the view runs along worldUp, such as straight up with up (0,
    // 1, 0); the x axis then serves as right.
    if (glm::length(r) < 1e-6f) r = glm::vec3(1, 0, 0);
    r = glm::normalize(r);
    // Recomputed so that the three axes are perpendicular even when worldUp is tilted against the
    // view. Forward (0, 0, 1) with up (0, 1, 0) gives right (1, 0, 0) and up (0, 1, 0), which is
    // no turn.
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    SetRotation(glm::quat_cast(m));
}

}  // namespace engine
