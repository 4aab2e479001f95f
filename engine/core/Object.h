// Base of scene objects and components: a liveness token that weak references watch.
//
// A `Ref<T>` to a GameObject or Component reads as null once the object is destroyed, so code that
// holds on to an object across frames (routines, tweens, callbacks) can check it is still there.
#pragma once

#include <memory>

namespace engine {

class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const int> LifeToken() const { return life_; }

  private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// A weak reference to an engine object; null once the object is gone.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(T* obj) : ptr_(obj), life_(obj ? obj->LifeToken() : std::weak_ptr<const int>{}) {}

    T* Get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* o) const { return Get() == o; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const int> life_;
};

}  // namespace engine
