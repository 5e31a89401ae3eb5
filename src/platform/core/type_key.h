#pragma once
// TypeKey: one address per C++ type, for exact-type checks and type-keyed tables read every frame.
// Two keys are equal exactly when their types are: comparing them is one pointer compare, where
// comparing std::type_info (or hashing a std::type_index) compares or hashes the mangled names.
// ClassIndexOf: a small number per type (from 1, in the order first asked for), to index tables.
#include <cstdint>

namespace engine {

using TypeKey = const void*;

namespace detail {
template <class T>
struct TypeKeySlot {
    static constexpr char slot = 0;
};
}  // namespace detail

template <class T>
constexpr TypeKey TypeKeyOf() {
    return &detail::TypeKeySlot<T>::slot;
}

namespace detail {
uint32_t NextClassIndex();
}  // namespace detail

template <class T>
uint32_t ClassIndexOf() {
    static const uint32_t index = detail::NextClassIndex();
    return index;
}

}  // namespace engine
