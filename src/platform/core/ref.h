#pragma once
// engine::Ref<T>: the weak handle every cross-object reference uses.
//
// A Ref reads as empty once its target is destroyed (or was never set). `get()` and `operator bool`
// never fail; `->` and `*` on an empty Ref throw MissingReferenceError, which the engine catches
// and logs at the moment boundary, so a stale reference is a logged error, never undefined behaviour.
// T may be any engine Object type, or an interface implemented by one (the handle then tracks the
// implementing object).
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "platform/core/object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    template <class U>
        requires(std::convertible_to<U*, T*> && !std::same_as<U, T>)
    Ref(const Ref<U>& other) {
        Reset(other.get());
    }

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        ptr_ = nullptr;
        handle_ = {};
        return *this;
    }

    // The target, or nullptr when it is gone.
    T* get() const { return ptr_ && detail::HandleTable::Get().Alive(handle_) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // Cast to a related type; empty when the target is not a U.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* Checked() const {
        T* target = get();
        if (!target) detail::ThrowMissingReference(detail::Demangle(typeid(T).name()));
        return target;
    }

    void Reset(T* target) {
        ptr_ = target;
        handle_ = {};
        if (!target) return;
        const Object* owner;
        if constexpr (std::is_base_of_v<Object, T>) {
            owner = static_cast<const Object*>(target);
        } else {
            owner = dynamic_cast<const Object*>(target);
        }
        if (owner) {
            handle_ = owner->handle();
        } else {
            ptr_ = nullptr;
        }
    }

    T* ptr_ = nullptr;
    detail::HandleTable::Handle handle_{};
};

}  // namespace engine
