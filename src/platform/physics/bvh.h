#pragma once
// A bounding-volume hierarchy over item boxes (engine-internal): the broad phase of the static
// colliders and the triangle tree of a mesh collider. Built top-down by median splits on the widest
// centroid axis, so its depth stays near log2(items) whatever the layout.
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/math/geometry.h"

namespace engine::phys {

class Bvh {
public:
    struct Node {
        Vector3 lo;
        int32_t index;  // leaf: first slot in items(); inner: the right child (the left one is next)
        Vector3 hi;
        int32_t count;  // items in a leaf; 0 for an inner node
        bool leaf() const { return count > 0; }
    };

    void Build(std::span<const Bounds> boxes, int maxLeafSize = 4);
    // Keeps the tree's shape and recomputes its boxes from moved items.
    void Refit(std::span<const Bounds> boxes);
    void Clear() {
        nodes_.clear();
        items_.clear();
    }

    bool empty() const { return nodes_.empty(); }
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<int>& items() const { return items_; }

    // One value per node: the OR of itemValue(item) over the node's subtree.
    template <class F>
    void Aggregate(std::vector<uint32_t>& out, F&& itemValue) const {
        out.assign(nodes_.size(), 0);
        for (size_t i = nodes_.size(); i-- > 0;) {
            const Node& n = nodes_[i];
            uint32_t v = 0;
            if (n.leaf()) {
                for (int k = 0; k < n.count; ++k) v |= itemValue(items_[n.index + k]);
            } else {
                v = out[i + 1] | out[n.index];
            }
            out[i] = v;
        }
    }

    // Depth-first walk: enter(node) decides whether to go into a node; visit(item) returns false to stop.
    template <class Enter, class Visit>
    void Traverse(Enter&& enter, Visit&& visit) const {
        if (nodes_.empty()) return;
        int stack[64];
        int sp = 0;
        stack[sp++] = 0;
        while (sp > 0) {
            const int ni = stack[--sp];
            const Node& n = nodes_[ni];
            if (!enter(ni, n)) continue;
            if (n.leaf()) {
                for (int k = 0; k < n.count; ++k)
                    if (!visit(items_[n.index + k])) return;
            } else {
                stack[sp++] = n.index;
                stack[sp++] = ni + 1;
            }
        }
    }

    // Items in nodes whose box overlaps `box`, pruned further by nodeOk(nodeIndex).
    template <class NodeOk, class Visit>
    void Query(const Bounds& box, NodeOk&& nodeOk, Visit&& visit) const {
        const Vector3 lo = box.min(), hi = box.max();
        Traverse(
            [&](int ni, const Node& n) {
                return n.lo.x <= hi.x && n.hi.x >= lo.x && n.lo.y <= hi.y && n.hi.y >= lo.y && n.lo.z <= hi.z &&
                       n.hi.z >= lo.z && nodeOk(ni);
            },
            visit);
    }

    // Items in nodes the segment origin + t*direction, 0 <= t <= tMax, passes through, nearer
    // subtrees first. visit(item, tMax) may lower tMax to prune everything farther.
    template <class NodeOk, class Visit>
    void Raycast(const Vector3& origin, const Vector3& direction, float tMax, NodeOk&& nodeOk, Visit&& visit) const {
        if (nodes_.empty()) return;
        const Vector3 inv = InverseDirection(direction);
        struct Entry {
            int node;
            float t;
        } stack[64];
        int sp = 0;
        float t0;
        if (!Slab(nodes_[0].lo, nodes_[0].hi, origin, inv, tMax, t0) || !nodeOk(0)) return;
        stack[sp++] = {0, t0};
        while (sp > 0) {
            const Entry e = stack[--sp];
            if (e.t > tMax) continue;
            const Node& n = nodes_[e.node];
            if (n.leaf()) {
                for (int k = 0; k < n.count; ++k) visit(items_[n.index + k], tMax);
                continue;
            }
            const int l = e.node + 1, r = n.index;
            float tl, tr;
            const bool hl = Slab(nodes_[l].lo, nodes_[l].hi, origin, inv, tMax, tl) && nodeOk(l);
            const bool hr = Slab(nodes_[r].lo, nodes_[r].hi, origin, inv, tMax, tr) && nodeOk(r);
            if (hl && hr) {
                if (tl <= tr) {
                    stack[sp++] = {r, tr};
                    stack[sp++] = {l, tl};
                } else {
                    stack[sp++] = {l, tl};
                    stack[sp++] = {r, tr};
                }
            } else if (hl) {
                stack[sp++] = {l, tl};
            } else if (hr) {
                stack[sp++] = {r, tr};
            }
        }
    }

    // Ray against a box for callers that pre-test items: the direction's inverse with no zero or
    // infinite component, and the slab test that takes it.
    static Vector3 InverseDirection(const Vector3& d) { return {SafeInverse(d.x), SafeInverse(d.y), SafeInverse(d.z)}; }
    static bool Slab(const Vector3& bmin, const Vector3& bmax, const Vector3& o, const Vector3& inv, float tMax,
                     float& tEnter) {
        // Plain comparisons (not fmin/fmax, which are library calls): the inverse is never zero or
        // infinite, so no NaN can arise here.
        auto lo = [](float a, float b) { return a < b ? a : b; };
        auto hi = [](float a, float b) { return a > b ? a : b; };
        float t0 = (bmin.x - o.x) * inv.x, t1 = (bmax.x - o.x) * inv.x;
        float tmin = lo(t0, t1), tmax = hi(t0, t1);
        t0 = (bmin.y - o.y) * inv.y;
        t1 = (bmax.y - o.y) * inv.y;
        tmin = hi(tmin, lo(t0, t1));
        tmax = lo(tmax, hi(t0, t1));
        t0 = (bmin.z - o.z) * inv.z;
        t1 = (bmax.z - o.z) * inv.z;
        tmin = hi(tmin, lo(t0, t1));
        tmax = lo(tmax, hi(t0, t1));
        tmin = hi(tmin, 0.0f);
        tEnter = tmin;
        return tmin <= tmax && tmin <= tMax;
    }

private:
    static float SafeInverse(float d) { return 1.0f / (std::fabs(d) < 1e-30f ? std::copysign(1e-30f, d) : d); }
    int BuildRange(std::span<const Bounds> boxes, const std::vector<Vector3>& centroids, int begin, int end, int maxLeaf);

    std::vector<Node> nodes_;
    std::vector<int> items_;
};

}  // namespace engine::phys
