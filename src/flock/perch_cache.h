#pragma once
// PerchCache: perch points (places on the level geometry where a bird could land) in a k-d tree,
// answering which are nearest to a position. Keys are (x, y, z, 0).
//
// Stored forms, each read back by its own counterpart:
//  - text: JSON {"testValue": int, "tree": null | {"dimensions": 4, "keys": [[x,y,z,w]…],
//    "points": [{"node": {"position": {x,y,z}, "normal": {x,y,z}}, "isValid": bool, "priority": f}…]}}
//  - bytes: a versioned little-endian layout that names its type (see perch_cache_bytes.cpp).
// Malformed text, bytes of another type, another version or a truncated buffer give no cache
// (nullptr) and an error in the log; they never crash.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "flock/perch_cache_tree.h"
#include "flock/vert_node.h"
#include "platform/math/vector3.h"

class PerchCache {
public:
    struct Point {
        VertNode node;
        bool isValid = false;  // false in the empty point
        float priority = 0;    // preference weight

        engine::Vector3 position() const { return node.position; }
        engine::Vector3 normal() const { return node.normal; }

        // The all-zero point: what a query that finds nothing answers.
        static const Point Null;
    };
    using Tree = PerchCacheTree<Point>;

    static constexpr int dimensions = Tree::kDimensions;

    int32_t testValue = 0;  // stored with the cache; nothing reads it
    std::unique_ptr<Tree> tree;  // may be absent
    std::vector<float> sampleBuffer = std::vector<float>(dimensions);  // the query key, reused

    PerchCache() = default;
    explicit PerchCache(std::unique_ptr<Tree> tree) : tree(std::move(tree)) {}

    // A cache over gathered samples (positions and their normals, same order): every point is valid,
    // and its priority is how squarely its surface faces up (0 for a wall or overhang, 1 flat).
    static std::unique_ptr<PerchCache> FromSamples(const std::vector<engine::Vector3>& positions,
                                                   const std::vector<engine::Vector3>& normals);

    // Writes up to neighborCount nearest points into resultBuffer from index 0, nearest first, and
    // returns how many. Never writes past the end of resultBuffer; 0 without a tree.
    int32_t GetClosestSamples(const engine::Vector3& pos, std::span<Point> resultBuffer, int neighborCount);
    // The nearest point, or Point::Null without a tree or points.
    Point GetClosest(const engine::Vector3& pos);

    // The text form.
    static std::string ToText(const PerchCache& cache);
    static std::unique_ptr<PerchCache> FromAsset(std::string_view text);
    // The byte form.
    static std::vector<uint8_t> ToBytes(const PerchCache& cache);
    static std::unique_ptr<PerchCache> FromBytes(std::span<const uint8_t> bytes);

private:
    void SetQuery(const engine::Vector3& pos);
    // Scratch space of GetClosestSamples, kept between queries.
    std::vector<uint32_t> _indices;
    std::vector<float> _distances;
};

inline const PerchCache::Point PerchCache::Point::Null{};
