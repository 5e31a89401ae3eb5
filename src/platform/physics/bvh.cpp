/*
 * Builds a tree over item boxes and recomputes its boxes when items move. Nodes lie in depth-first
 * order, each inner node directly followed by its left subtree, so only the right child's index is
 * stored. Leaves name ranges of items_, a permutation of item numbers that the build partitions in
 * place. Refit needs boxes numbered as in the last Build.
 */
#include "platform/physics/bvh.h"

#include <algorithm>
#include <numeric>

namespace engine::phys {

void Bvh::Build(std::span<const Bounds> boxes, int maxLeafSize) {
    nodes_.clear();
    items_.resize(boxes.size());
    std::iota(items_.begin(), items_.end(), 0);
    if (boxes.empty()) return;
    std::vector<Vector3> centroids(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) centroids[i] = boxes[i].center;
    nodes_.reserve(2 * boxes.size() / std::max(1, maxLeafSize) + 2);
    BuildRange(boxes, centroids, 0, static_cast<int>(boxes.size()), std::max(1, maxLeafSize));
}

int Bvh::BuildRange(std::span<const Bounds> boxes, const std::vector<Vector3>& centroids, int begin, int end,
                    int maxLeaf) {
    // Claiming the slot before recursing puts the parent ahead of its children. It is held as an
    // index because later push_backs may reallocate nodes_.
    const int self = static_cast<int>(nodes_.size());
    nodes_.push_back({});
    Vector3 lo = boxes[items_[begin]].min(), hi = boxes[items_[begin]].max();
    Vector3 clo = centroids[items_[begin]], chi = clo;
    for (int i = begin + 1; i < end; ++i) {
        lo = Vector3::Min(lo, boxes[items_[i]].min());
        hi = Vector3::Max(hi, boxes[items_[i]].max());
        clo = Vector3::Min(clo, centroids[items_[i]]);
        chi = Vector3::Max(chi, centroids[items_[i]]);
    }
    nodes_[self].lo = lo;
    nodes_[self].hi = hi;
    if (end - begin <= maxLeaf) {
        nodes_[self].index = begin;
        nodes_[self].count = end - begin;
        return self;
    }
    const Vector3 spread = chi - clo;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
    const int mid = begin + (end - begin) / 2;
    // Only the side of mid matters, so a full sort is not needed. Splitting by count leaves both
    // halves non-empty even when all centroids coincide: 10 items with leaves of 4 split into 5
    // and 5, then each 5 into 2 and 3.
    std::nth_element(items_.begin() + begin, items_.begin() + mid, items_.begin() + end,
                     [&](int a, int b) { return centroids[a][axis] < centroids[b][axis]; });
    // The left child lands at self + 1, so its returned index can be dropped.
    BuildRange(boxes, centroids, begin, mid, maxLeaf);
    const int right = BuildRange(boxes, centroids, mid, end, maxLeaf);
    nodes_[self].index = right;
    nodes_[self].count = 0;
    return self;
}

void Bvh::Refit(std::span<const Bounds> boxes) {
    // Children have higher indices than their parent, so walking backwards refreshes both child
    // boxes before the parent merges them.
    for (size_t i = nodes_.size(); i-- > 0;) {
        Node& n = nodes_[i];
        if (n.leaf()) {
            n.lo = boxes[items_[n.index]].min();
            n.hi = boxes[items_[n.index]].max();
            for (int k = 1; k < n.count; ++k) {
                n.lo = Vector3::Min(n.lo, boxes[items_[n.index + k]].min());
                n.hi = Vector3::Max(n.hi, boxes[items_[n.index + k]].max());
            }
        } else {
            const Node& l = nodes_[i + 1];
            const Node& r = nodes_[n.index];
            n.lo = Vector3::Min(l.lo, r.lo);
            n.hi = Vector3::Max(l.hi, r.hi);
        }
    }
}

}  // namespace engine::phys
