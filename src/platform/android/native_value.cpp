/*
 * Spells native types and parameter lists in Java style for the log messages of the module and the
 * runtime.
 */
#include "platform/android/native_value.h"

namespace engine {

std::string_view TypeName(NativeType type) {
    switch (type) {
        case NativeType::Void: return "void";
        case NativeType::Bool: return "boolean";
        case NativeType::Int: return "int";
        case NativeType::Long: return "long";
        case NativeType::Float: return "float";
        case NativeType::Double: return "double";
        case NativeType::String: return "String";
        case NativeType::BoolArray: return "boolean[]";
        case NativeType::IntArray: return "int[]";
        case NativeType::LongArray: return "long[]";
        case NativeType::FloatArray: return "float[]";
        case NativeType::Object: return "Object";
    }
    // Reached for a number outside the enum; the switch has no default, which lets a compiler warn
    // about an unhandled type.
    return "?";
}

std::string SignatureText(const std::vector<NativeType>& params) {
    std::string text = "(";
    for (size_t i = 0; i < params.size(); ++i) {
        // No comma before the first type; an empty list gives "()".
        if (i) text += ", ";
        text += TypeName(params[i]);
    }
    return text + ")";
}

}  // namespace engine
