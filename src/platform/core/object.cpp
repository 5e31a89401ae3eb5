/*
 * Ties each object's lifetime to a handle slot, taken in the constructor and given back in the
 * destructor, and makes type names readable.
 */
#include "platform/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

Object::Object() : handle_(detail::HandleTable::Get().Register(this)) {}

// Derived destructors have already run by now, so the handle still resolves while they execute.
Object::~Object() { detail::HandleTable::Get().Unregister(handle_); }

std::string Object::TypeName() const { return detail::Demangle(typeid(*this).name()); }

namespace detail {

std::string Demangle(const char* mangled) {
    int status = 0;
    // The demangled buffer comes from malloc, hence std::free; on failure the mangled name is
    // used.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && text ? text.get() : mangled;
    // Game code reads better without the namespace prefixes.
    auto colon = name.rfind("::");
    // "engine::Transform" becomes "Transform". Template names stay whole, as their last "::" may
    // lie inside the brackets.
    if (colon != std::string::npos && name.find('<') == std::string::npos) name = name.substr(colon + 2);
    return name;
}

void ThrowMissingReference(std::string_view typeName) {
    throw MissingReferenceError("The reference to a " + std::string(typeName) +
                                " is empty: it was never set or its object has been destroyed");
}

}  // namespace detail
}  // namespace engine
