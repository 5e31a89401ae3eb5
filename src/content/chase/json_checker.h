#pragma once
// JsonChecker: reads members out of a parsed JSON document while checking them, and keeps the first
// problem as one message "<file>: <path>: <problem>" (paths like "player.width" or
// "course.points[2]"). Every read of an absent optional member leaves the caller's default.
#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/math/vector3.h"

namespace content::chase {

class JsonChecker {
public:
    using json = nlohmann::json;

    explicit JsonChecker(std::string file) : file_(std::move(file)) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Records the problem if it is the first one; always false, so callers can `return Fail(...)`.
    bool Fail(const std::string& path, const std::string& problem);

    static std::string Member(const std::string& path, std::string_view key);
    static std::string Element(const std::string& path, size_t index);

    // `value` is an object whose members are all among `known`.
    bool Object(const json& value, const std::string& path, std::initializer_list<std::string_view> known);
    bool Array(const json& value, const std::string& path);

    // Members of `object` (already checked to be one). `required` members must be present.
    bool Number(const json& object, const std::string& path, std::string_view key, float& out, float min, float max,
                bool required = false);
    bool Integer(const json& object, const std::string& path, std::string_view key, int& out, int min, int max);
    bool Bool(const json& object, const std::string& path, std::string_view key, bool& out);
    bool String(const json& object, const std::string& path, std::string_view key, std::string& out, bool required = false);
    // An array of three numbers.
    bool Vector(const json& object, const std::string& path, std::string_view key, engine::Vector3& out,
                bool required = false);
    bool VectorValue(const json& value, const std::string& path, engine::Vector3& out);

private:
    std::string file_;
    std::string error_;
};

}  // namespace content::chase
