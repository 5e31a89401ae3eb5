#pragma once
// ClassWide<T>: a class-wide (static) field of game code, such as `ChaseSequence::main` or a static
// flag. It lives for the process, but every new engine World puts it back to its initial value,
// so each test and each headless run starts clean.
#include <functional>
#include <utility>

namespace engine {
namespace detail {
void RegisterClassWideReset(std::function<void()> reset);
void ResetAllClassWide();
}  // namespace detail

template <class T>
class ClassWide {
public:
    ClassWide() : ClassWide(T{}) {}
    explicit ClassWide(T initial) : initial_(initial), value_(std::move(initial)) {
        detail::RegisterClassWideReset([this] { value_ = initial_; });
    }
    ClassWide(const ClassWide&) = delete;
    ClassWide& operator=(const ClassWide&) = delete;

    ClassWide& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    T& get() { return value_; }
    const T& get() const { return value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    // For Ref<T> values: `ChaseSequence::main->Win()`.
    auto operator->() { return Arrow(value_); }

private:
    template <class U>
    static auto Arrow(U& v) -> decltype(v.operator->()) { return v.operator->(); }
    template <class U>
    static U* Arrow(U& v) requires(!requires { v.operator->(); }) { return &v; }

    T initial_;
    T value_;
};

}  // namespace engine
