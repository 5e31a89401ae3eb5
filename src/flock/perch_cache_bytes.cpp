// The byte form of a perch cache. Little-endian throughout:
//   "FCOB"            magic of the game's binary objects
//   u16 version       kBytesVersion
//   u16 n, n bytes    type name, "PerchCache"
//   i32 testValue
//   u8  hasTree       0 or 1; when 1:
//     u32 dimensions  4
//     u32 count
//     count x { f32 key[4]; f32 position[3]; f32 normal[3]; u8 isValid; f32 priority }
// Nothing may follow. Reading checks every length against what is left before it allocates.
#include <bit>
#include <cstring>
#include <optional>

#include <fmt/format.h>

#include "flock/perch_cache.h"
#include "platform/core/log.h"

namespace {

// The array has no terminating zero, so it is turned into a string_view with an explicit length of
// 4.
constexpr char kMagic[4] = {'F', 'C', 'O', 'B'};
constexpr uint16_t kBytesVersion = 1;
constexpr std::string_view kTypeName = "PerchCache";
// Comes to 45 bytes. It has to match what ToBytes writes per point, because FromBytes uses it to
// judge whether the announced count can fit.
constexpr size_t kPointBytes = 4 * 4 + 3 * 4 + 3 * 4 + 1 + 4;

// Appends values to a growing buffer. Multi-byte numbers are split by shifting, lowest byte first,
// so the result does not depend on the machine's own byte order: the U16 value 0x1234 becomes 34
// 12.
class Writer {
public:
    std::vector<uint8_t> bytes;
    void U8(uint8_t v) { bytes.push_back(v); }
    void U16(uint16_t v) {
        for (int i = 0; i < 2; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    // The bit pattern is stored, not a converted number, so a float comes back exactly as it was.
    void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
    void Raw(std::string_view s) { bytes.insert(bytes.end(), s.begin(), s.end()); }
    void Vector(const SerializableVector3& v) {
        F32(v.x);
        F32(v.y);
        F32(v.z);
    }
};

// Every read fails softly: once a read runs past the end, the reader stays failed.
class Reader {
public:
    // Holds only a view, so the caller's buffer has to outlive the reader.
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    // A failed reader reports nothing left, whatever its position.
    size_t left() const { return ok_ ? bytes_.size() - at_ : 0; }
    // Checks for n more bytes but does not advance; the caller moves at_. Since at_ never passes
    // the end, the subtraction cannot wrap, whereas at_ + n could for a huge n.
    bool Take(size_t n) {
        if (!ok_ || bytes_.size() - at_ < n) ok_ = false;
        return ok_;
    }
    // A failed read yields 0, which looks like real data, so callers have to ask ok() before they
    // trust a value.
    uint8_t U8() { return Take(1) ? bytes_[at_++] : 0; }
    uint16_t U16() {
        uint16_t v = 0;
        for (int i = 0; i < 2; ++i) v = static_cast<uint16_t>(v | (uint16_t{U8()} << (8 * i)));
        return v;
    }
    uint32_t U32() {
        uint32_t v = 0;
        // Widened before the shift, because a plain uint8_t would be promoted to a signed int and
        // a shift by 24 could reach its sign bit.
        for (int i = 0; i < 4; ++i) v |= uint32_t{U8()} << (8 * i);
        return v;
    }
    float F32() { return std::bit_cast<float>(U32()); }
    std::string Raw(size_t n) {
        if (!Take(n)) return {};
        std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), n);
        at_ += n;
        return s;
    }
    SerializableVector3 Vector() {
        // Declarators are evaluated from left to right, which fixes the reading order as x, y, z.
        const float x = F32(), y = F32(), z = F32();
        return {x, y, z};
    }

private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

std::unique_ptr<PerchCache> Reject(std::string_view why) {
    engine::Debug::LogError(fmt::format("Perch cache bytes are not a perch cache: {}", why));
    return nullptr;
}

}  // namespace

std::vector<uint8_t> PerchCache::ToBytes(const PerchCache& cache) {
    Writer w;
    w.Raw(std::string_view(kMagic, 4));
    w.U16(kBytesVersion);
    w.U16(static_cast<uint16_t>(kTypeName.size()));
    w.Raw(kTypeName);
    // The cast keeps the bits of a negative value: -1 is stored as four FF bytes, and FromBytes
    // casts it back.
    w.U32(static_cast<uint32_t>(cache.testValue));
    w.U8(cache.tree ? 1 : 0);
    if (cache.tree) {
        const Tree& tree = *cache.tree;
        w.U32(static_cast<uint32_t>(tree.dimensions()));
        w.U32(static_cast<uint32_t>(tree.size()));
        for (size_t i = 0; i < tree.size(); ++i) {
            // The order here, key, position, normal, flag, priority, is the order FromBytes reads,
            // so both have to change together, along with kPointBytes.
            for (float k : tree.keys()[i]) w.F32(k);
            const Point& p = tree.values()[i];
            w.Vector(p.node.position);
            w.Vector(p.node.normal);
            w.U8(p.isValid ? 1 : 0);
            w.F32(p.priority);
        }
    }
    // A member of a local is not moved implicitly on return, so without std::move the whole buffer
    // would be copied.
    return std::move(w.bytes);
}

std::unique_ptr<PerchCache> PerchCache::FromBytes(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    // Fewer than 4 bytes give an empty string, which is refused here as well.
    if (r.Raw(4) != std::string_view(kMagic, 4)) return Reject("no binary object header");
    const uint16_t version = r.U16();
    const std::string type = r.Raw(r.U16());
    if (!r.ok()) return Reject("truncated header");
    // The type is compared before the version, so bytes of another type are reported as such
    // whatever their version.
    if (type != kTypeName) return Reject(fmt::format("it holds a {}", type));
    if (version != kBytesVersion) return Reject(fmt::format("version {} (this game reads {})", version, kBytesVersion));

    auto cache = std::make_unique<PerchCache>();
    cache->testValue = static_cast<int32_t>(r.U32());
    const uint8_t hasTree = r.U8();
    // Asked before the flag is used, since a failed read gives 0 and would pass for a cache
    // without a tree.
    if (!r.ok()) return Reject("truncated");
    if (hasTree > 1) return Reject("bad tree flag");
    if (hasTree) {
        const uint32_t dims = r.U32();
        const uint32_t count = r.U32();
        if (!r.ok()) return Reject("truncated");
        if (dims != static_cast<uint32_t>(dimensions)) return Reject(fmt::format("tree has {} dimensions", dims));
        // Dividing avoids the overflow that count * kPointBytes could meet where size_t is 32
        // bits. With 90 bytes left, 2 points fit and a count of 3 is refused before the vectors
        // are sized.
        if (count > r.left() / kPointBytes) return Reject("truncated points");
        std::vector<Tree::Key> keys(count);
        std::vector<Point> points(count);
        for (uint32_t i = 0; i < count; ++i) {
            for (float& k : keys[i]) k = r.F32();
            points[i].node.position = r.Vector();
            points[i].node.normal = r.Vector();
            const uint8_t valid = r.U8();
            if (valid > 1) return Reject("bad point flag");
            points[i].isValid = valid == 1;
            points[i].priority = r.F32();
        }
        cache->tree = std::make_unique<Tree>(std::move(keys), std::move(points));
    }
    if (!r.ok()) return Reject("truncated");
    if (r.left() != 0) return Reject("bytes after the end of the cache");
    return cache;
}
