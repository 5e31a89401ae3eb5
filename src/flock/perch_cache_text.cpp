// The text form of a perch cache: JSON with the cache's stored fields and its tree's arrays.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "flock/perch_cache.h"
#include "platform/core/log.h"

using nlohmann::json;

namespace {

// Writes the three members that VectorFromJson looks up by the same names.
json VectorToJson(const SerializableVector3& v) { return json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }

SerializableVector3 VectorFromJson(const json& j) {
    // A missing member makes at throw, and the exception ends in FromAsset's catch. The other
    // readers here rely on the same path instead of checking each lookup.
    return {j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>()};
}

json PointToJson(const PerchCache::Point& p) {
    // In a braced list where each element is a pair starting with a string, the json library
    // builds an object, so the nesting of the braces is the nesting of the text.
    return json{{"node", {{"position", VectorToJson(p.node.position)}, {"normal", VectorToJson(p.node.normal)}}},
                {"isValid", p.isValid},
                {"priority", p.priority}};
}

PerchCache::Point PointFromJson(const json& j) {
    const json& node = j.at("node");
    return PerchCache::Point{VertNode{VectorFromJson(node.at("position")), VectorFromJson(node.at("normal"))},
                             j.at("isValid").get<bool>(), j.at("priority").get<float>()};
}

// Throws a json::exception (or std::invalid_argument) on anything but a well-formed tree.
std::unique_ptr<PerchCache::Tree> TreeFromJson(const json& j) {
    if (j.at("dimensions").get<int>() != PerchCache::dimensions)
        throw std::invalid_argument(fmt::format("tree has {} dimensions, expected {}", j.at("dimensions").dump(),
                                                PerchCache::dimensions));
    const json& keysJson = j.at("keys");
    const json& pointsJson = j.at("points");
    // Key i belongs to point i, so lists of different lengths could not be paired up.
    if (!keysJson.is_array() || !pointsJson.is_array() || keysJson.size() != pointsJson.size())
        throw std::invalid_argument("tree keys and points must be arrays of the same length");
    std::vector<PerchCache::Tree::Key> keys;
    std::vector<PerchCache::Point> points;
    keys.reserve(keysJson.size());
    points.reserve(pointsJson.size());
    for (const json& k : keysJson) {
        // Checked before the indexing below, which relies on four elements being there.
        if (!k.is_array() || k.size() != PerchCache::dimensions)
            throw std::invalid_argument("every tree key must hold 4 numbers");
        keys.push_back({k[0].get<float>(), k[1].get<float>(), k[2].get<float>(), k[3].get<float>()});
    }
    for (const json& p : pointsJson) points.push_back(PointFromJson(p));
    return std::make_unique<PerchCache::Tree>(std::move(keys), std::move(points));
}

}  // namespace

std::string PerchCache::ToText(const PerchCache& cache) {
    // The tree member is written even when there is none, as an explicit null.
    json j{{"testValue", cache.testValue}, {"tree", nullptr}};
    if (cache.tree) {
        json keys = json::array();
        json points = json::array();
        // Four plain numbers are not string-led pairs, so this braced list becomes an array, not
        // an object.
        for (const auto& k : cache.tree->keys()) keys.push_back(json{k[0], k[1], k[2], k[3]});
        for (const auto& p : cache.tree->values()) points.push_back(PointToJson(p));
        j["tree"] = json{{"dimensions", cache.tree->dimensions()}, {"keys", std::move(keys)}, {"points", std::move(points)}};
    }
    // Finite floats survive the trip: they widen to double exactly, and dump prints enough digits
    // to read the same value back.
    return j.dump();
}

std::unique_ptr<PerchCache> PerchCache::FromAsset(std::string_view text) {
    // Parsing, lookups and the tree checks all report failure by throwing, so one catch covers
    // them. A half-filled cache is freed by its unique_ptr on the way out.
    try {
        const json j = json::parse(text);
        auto cache = std::make_unique<PerchCache>();
        cache->testValue = j.at("testValue").get<int32_t>();
        // A missing tree member is accepted and means the same as null, while a missing testValue
        // is an error.
        if (j.contains("tree") && !j.at("tree").is_null()) cache->tree = TreeFromJson(j.at("tree"));
        return cache;
    } catch (const std::exception& e) {
        engine::Debug::LogError(fmt::format("Perch cache text is not a perch cache: {}", e.what()));
        return nullptr;
    }
}
