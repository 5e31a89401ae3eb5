#pragma once
// Base of every engine object that a Ref can point at (game objects and components).
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/handle.h"

namespace engine {

// Thrown when game code dereferences an empty Ref. The engine catches it at the boundary of every
// moment it calls (Update, a routine step, an event handler it dispatches), logs it as an error
// naming the component, and goes on with the next one: a missing reference never corrupts memory.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    detail::HandleTable::Handle handle() const { return handle_; }
    // The object's dynamic type, demangled ("ChaserPlayer"), for log lines.
    std::string TypeName() const;

private:
    detail::HandleTable::Handle handle_;
};

namespace detail {
[[noreturn]] void ThrowMissingReference(std::string_view typeName);
std::string Demangle(const char* mangled);
}  // namespace detail

}  // namespace engine
