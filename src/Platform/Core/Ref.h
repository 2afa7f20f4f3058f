#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Something that a `Ref` can point to, and that can own tasks, tweens and event handlers.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

protected:
    /// From here on every `Ref` to this object reads as destroyed.
    void ExpireRefs() { _life.reset(); }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType, bool destroyed);

/// A weak handle to an object. It tests true while the object lives; using a missing one throws, and the main loop
/// logs that and carries on. `T` may be an incomplete type wherever the handle is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& object) : _object(&object), _life(static_cast<const Object&>(object)._life) {}
    Ref(T* object) : Ref(object ? Ref(*object) : Ref()) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : _object(other._object), _life(other._life) {}

    /// The object, or null when it is unset or destroyed.
    T* Get() const { return _life.expired() ? nullptr : _object; }
    explicit operator bool() const { return Get() != nullptr; }

    /// Was given an object, whether or not that still lives.
    bool IsSet() const { return _object != nullptr; }
    bool IsDestroyed() const { return IsSet() && _life.expired(); }

    T& operator*() const {
        if (_life.expired()) {
            ThrowMissingObject(typeid(T*), IsSet());
        }
        return *_object;
    }
    T* operator->() const { return &**this; }

    /// The object as a derived class, or null when it is none.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <class U>
    friend class Ref;

    T* _object = nullptr;
    std::weak_ptr<const void> _life;
};

template <class T>
    requires std::is_base_of_v<Object, T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

/// The object whose life bounds a task, a tween or a handler. Null means that nothing does.
using Owner = Ref<const Object>;

} // namespace engine
