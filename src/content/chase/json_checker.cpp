/*
 * Turns reads of parsed JSON into checked ones that share a single error slot. A caller passes a
 * value through Object or Array first, then gives the object to the member readers, which look up
 * the key, test type and range, and write the output last. Every failure goes through Fail, so a
 * failed read returns false and leaves its output untouched. A failure does not block later reads:
 * they still run and may write, but the message stays the first one.
 */
#include "content/chase/json_checker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace content::chase {

namespace {

const char* TypeName(const nlohmann::json& value) {
    if (value.is_boolean()) return "a boolean";
    // Covers whole and fractional numbers alike, so 1.5 given to Integer reads "expected a whole
    // number, found a number".
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    return "null";
}

std::string Range(float min, float max) {
    // A maximum this large counts as no upper limit: 0 with the largest float reads "at least 0".
    if (max >= 1e30f) return fmt::format("at least {}", min);
    return fmt::format("from {} to {}", min, max);
}

}  // namespace

bool JsonChecker::Fail(const std::string& path, const std::string& problem) {
    // ok() tests this same string, so one recorded problem marks the whole document as bad.
    if (error_.empty()) error_ = fmt::format("{}: {}: {}", file_, path.empty() ? "(root)" : path, problem);
    return false;
}

std::string JsonChecker::Member(const std::string& path, std::string_view key) {
    // Members of the root get no leading dot: "" with "player" gives "player", and adding "width"
    // gives "player.width".
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string JsonChecker::Element(const std::string& path, size_t index) {
    return fmt::format("{}[{}]", path, index);
}

bool JsonChecker::Object(const json& value, const std::string& path, std::initializer_list<std::string_view> known) {
    if (!value.is_object()) return Fail(path, fmt::format("expected an object, found {}", TypeName(value)));
    // A misspelled optional member would otherwise look absent and silently keep its default.
    for (auto it = value.begin(); it != value.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            return Fail(Member(path, it.key()), "unknown member");
    return true;
}

bool JsonChecker::Array(const json& value, const std::string& path) {
    if (!value.is_array()) return Fail(path, fmt::format("expected an array, found {}", TypeName(value)));
    return true;
}

bool JsonChecker::Number(const json& object, const std::string& path, std::string_view key, float& out, float min,
                         float max, bool required) {
    const std::string at = Member(path, key);
    auto it = object.find(std::string(key));
    // Only an absent key counts as missing. A member set to null is found, and fails the type test
    // below.
    if (it == object.end()) return required ? Fail(at, "missing") : true;
    if (!it->is_number()) return Fail(at, fmt::format("expected a number, found {}", TypeName(*it)));
    const double v = it->get<double>();
    // Tested as a double, before narrowing: with a finite maximum, 1e300 is refused here instead
    // of overflowing the float. The limits themselves pass.
    if (!std::isfinite(v) || v < min || v > max) return Fail(at, fmt::format("{} is out of range ({})", v, Range(min, max)));
    out = static_cast<float>(v);
    return true;
}

bool JsonChecker::Integer(const json& object, const std::string& path, std::string_view key, int& out, int min, int max) {
    const std::string at = Member(path, key);
    auto it = object.find(std::string(key));
    if (it == object.end()) return true;
    // The parser stores 3.0 as a floating-point value, so it is refused even though it is whole.
    if (!it->is_number_integer()) return Fail(at, fmt::format("expected a whole number, found {}", TypeName(*it)));
    // Above the largest long long, an unsigned value would read as a negative one.
    if (it->is_number_unsigned() && (max < 0 || it->get<unsigned long long>() > static_cast<unsigned long long>(max)))
        return Fail(at, fmt::format("{} is out of range (from {} to {})", it->get<unsigned long long>(), min, max));
    // An unsigned value that gets here is at most max, so it fits. With limits 1 to 10, 12 stops
    // above, while 0 and -3 fail on the next line.
    const long long v = it->get<long long>();
    if (v < min || v > max) return Fail(at, fmt::format("{} is out of range (from {} to {})", v, min, max));
    out = static_cast<int>(v);
    return true;
}

bool JsonChecker::Bool(const json& object, const std::string& path, std::string_view key, bool& out) {
    const std::string at = Member(path, key);
    auto it = object.find(std::string(key));
    if (it == object.end()) return true;
    if (!it->is_boolean()) return Fail(at, fmt::format("expected a boolean, found {}", TypeName(*it)));
    out = it->get<bool>();
    return true;
}

bool JsonChecker::String(const json& object, const std::string& path, std::string_view key, std::string& out,
                         bool required) {
    const std::string at = Member(path, key);
    auto it = object.find(std::string(key));
    if (it == object.end()) return required ? Fail(at, "missing") : true;
    if (!it->is_string()) return Fail(at, fmt::format("expected a string, found {}", TypeName(*it)));
    out = it->get<std::string>();
    return true;
}

bool JsonChecker::Vector(const json& object, const std::string& path, std::string_view key, engine::Vector3& out,
                         bool required) {
    auto it = object.find(std::string(key));
    if (it == object.end()) return required ? Fail(Member(path, key), "missing") : true;
    return VectorValue(*it, Member(path, key), out);
}

bool JsonChecker::VectorValue(const json& value, const std::string& path, engine::Vector3& out) {
    // The array test is needed: an object with three numeric members would meet the other two
    // conditions, yet cannot be indexed by position below.
    if (!value.is_array() || value.size() != 3 ||
        !std::all_of(value.begin(), value.end(), [](const json& c) { return c.is_number(); }))
        return Fail(path, "expected an array of 3 numbers");
    // All three are checked before the output is written, so a bad third component cannot leave a
    // half-filled vector. 1e39 fails, as the largest float is about 3.4e38.
    for (const json& c : value)
        if (std::abs(c.get<double>()) > std::numeric_limits<float>::max())
            return Fail(path, fmt::format("{} is out of range (beyond a float)", c.get<double>()));
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    return true;
}

}  // namespace content::chase
