#pragma once
// PerchCacheTree<T>: a k-d tree over keys of four floats, each key carrying a value of type T,
// built once from parallel arrays of keys and values (nanoflann underneath). Distances are
// squared Euclidean over all four key elements.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <nanoflann.hpp>

template <class T>
class PerchCacheTree {
public:
    static constexpr int kDimensions = 4;
    using Key = std::array<float, kDimensions>;

    // Pairs keys[i] with values[i]; extra entries of the longer array are dropped.
    PerchCacheTree(std::vector<Key> keys, std::vector<T> values) : keys_(std::move(keys)), values_(std::move(values)) {
        const size_t n = keys_.size() < values_.size() ? keys_.size() : values_.size();
        keys_.resize(n);
        values_.resize(n);
        index_ = std::make_unique<Index>(kDimensions, *this, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    }
    // The index points back at this tree's arrays: it stays where it was built.
    PerchCacheTree(const PerchCacheTree&) = delete;
    PerchCacheTree& operator=(const PerchCacheTree&) = delete;

    int dimensions() const { return kDimensions; }
    size_t size() const { return keys_.size(); }
    const std::vector<Key>& keys() const { return keys_; }
    const std::vector<T>& values() const { return values_; }

    // Writes the indices of up to `count` nearest keys to `query` (kDimensions floats) into
    // `indices`, nearest first, and returns how many; `distancesSq` receives their distances.
    // Both arrays must hold `count` entries.
    size_t Nearest(const float* query, size_t count, uint32_t* indices, float* distancesSq) const {
        if (count == 0 || keys_.empty()) return 0;
        return index_->knnSearch(query, count, indices, distancesSq);
    }

    // The nanoflann dataset interface.
    size_t kdtree_get_point_count() const { return keys_.size(); }
    float kdtree_get_pt(uint32_t idx, size_t dim) const { return keys_[idx][dim]; }
    template <class Box>
    bool kdtree_get_bbox(Box&) const {
        return false;
    }

private:
    using Index = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PerchCacheTree<T>>,
                                                      PerchCacheTree<T>, kDimensions, uint32_t>;
    std::vector<Key> keys_;
    std::vector<T> values_;
    std::unique_ptr<Index> index_;
};
