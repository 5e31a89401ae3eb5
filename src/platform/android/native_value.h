#pragma once
// The values that cross the native-module boundary (call arguments, results, static fields), each
// standing for the Java type it would have on the device.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// An opaque reference to an object on the device side: the activity, a system service.
struct NativeObjectRef {
    std::string className;
    uint64_t id = 0;  // 0 is the null reference

    explicit operator bool() const { return id != 0; }
    bool operator==(const NativeObjectRef&) const = default;
};

// One per NativeValue alternative, in the same order.
enum class NativeType { Void, Bool, Int, Long, Float, Double, String, BoolArray, IntArray, LongArray, FloatArray, Object };

using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                                 std::vector<bool>, std::vector<int32_t>, std::vector<int64_t>,
                                 std::vector<float>, NativeObjectRef>;
using NativeArgs = std::vector<NativeValue>;

inline NativeType TypeOf(const NativeValue& value) { return static_cast<NativeType>(value.index()); }

// The Java spelling, for messages: "boolean", "int", "float[]", "Object", "void".
std::string_view TypeName(NativeType type);
// "(Object, int)".
std::string SignatureText(const std::vector<NativeType>& params);

namespace detail {
template <class T, class... Ts>
constexpr size_t IndexIn(std::variant<Ts...>*) {
    size_t i = 0;
    bool found = false;
    ((found = found || std::is_same_v<T, Ts>, i += found ? 0 : 1), ...);
    return found ? i : sizeof...(Ts);
}
}  // namespace detail

// The NativeType of a C++ result type: void, or one of the NativeValue alternatives.
template <class T>
constexpr NativeType NativeTypeOf() {
    if constexpr (std::is_void_v<T>) {
        return NativeType::Void;
    } else {
        constexpr size_t index = detail::IndexIn<T>(static_cast<NativeValue*>(nullptr));
        static_assert(index < std::variant_size_v<NativeValue>, "not a type a native call can return");
        return static_cast<NativeType>(index);
    }
}

}  // namespace engine
