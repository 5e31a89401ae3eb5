// The perch cache's stored forms: text and bytes round trips, and everything that is not a cache.
#include <gtest/gtest.h>

#include <string>

#include "flock/perch_cache.h"
#include "platform/core/log.h"

using engine::Vector3;

namespace {

// The values are hard on number formatting: 0.1 and 0.3 have no exact binary form, magnitudes run
// from 1e-7 to 1e6, and the test value is negative.
std::unique_ptr<PerchCache> SampleCache() {
    auto cache = PerchCache::FromSamples({{1.5f, -2.25f, 3}, {0.1f, 7, -4}, {-1e6f, 1e-7f, 0}},
                                         {{0, 1, 0}, {0.3f, 0.9f, -0.1f}, {1, 0, 0}});
    cache->testValue = -123456;
    return cache;
}

// Both caches hold the same points with the same keys, in the same order.
void ExpectSameCache(const PerchCache& a, const PerchCache& b) {
    EXPECT_EQ(a.testValue, b.testValue);
    // Stops here when just one cache has a tree, so the code below never follows a null one; two
    // caches without a tree count as equal.
    ASSERT_EQ(a.tree != nullptr, b.tree != nullptr);
    if (!a.tree) return;
    ASSERT_EQ(a.tree->size(), b.tree->size());
    for (size_t i = 0; i < a.tree->size(); ++i) {
        EXPECT_EQ(a.tree->keys()[i], b.tree->keys()[i]) << "key " << i;
        const auto &p = a.tree->values()[i], &q = b.tree->values()[i];
        EXPECT_EQ(p.position(), q.position()) << "point " << i;
        EXPECT_EQ(p.normal(), q.normal()) << "point " << i;
        EXPECT_EQ(p.isValid, q.isValid) << "point " << i;
        EXPECT_EQ(p.priority, q.priority) << "point " << i;
    }
}

// The byte form with its type name replaced, as another type's bytes would begin.
std::vector<uint8_t> RenamedType(std::vector<uint8_t> bytes, const std::string& name) {
    const std::string own = "PerchCache";
    std::vector<uint8_t> out(bytes.begin(), bytes.begin() + 6);  // magic and version
    // The length is two bytes, low byte first, with the high byte fixed at 0, so the name must
    // stay under 256 characters.
    out.push_back(static_cast<uint8_t>(name.size()));
    out.push_back(0);
    out.insert(out.end(), name.begin(), name.end());
    // Skips 6 bytes of magic and version, 2 of length and the 10 of the old name; the body from
    // byte 18 on is kept unchanged.
    out.insert(out.end(), bytes.begin() + 8 + own.size(), bytes.end());
    return out;
}

std::vector<uint8_t> BytesOf(const std::string& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(PerchCacheForms, TextRoundTripKeepsEveryPointAndStillAnswers) {
    auto cache = SampleCache();
    auto back = PerchCache::FromAsset(PerchCache::ToText(*cache));
    ASSERT_NE(back, nullptr);
    ExpectSameCache(*cache, *back);
    // The query is 0.1 from the second point, so the answer shows that the tree read back can be
    // searched, not just compared.
    EXPECT_EQ(back->GetClosest({0, 7, -4}).position(), (Vector3{0.1f, 7, -4}));
}

TEST(PerchCacheForms, BytesRoundTripKeepsEveryPointAndStillAnswers) {
    auto cache = SampleCache();
    auto back = PerchCache::FromBytes(PerchCache::ToBytes(*cache));
    ASSERT_NE(back, nullptr);
    ExpectSameCache(*cache, *back);
    EXPECT_EQ(back->GetClosest({0, 7, -4}).position(), (Vector3{0.1f, 7, -4}));
}

TEST(PerchCacheForms, ACacheWithoutATreeRoundTripsWithoutOne) {
    PerchCache empty;
    // The test value must survive, so a cache without a tree comes back as a cache, not as null.
    empty.testValue = 9;
    auto fromText = PerchCache::FromAsset(PerchCache::ToText(empty));
    auto fromBytes = PerchCache::FromBytes(PerchCache::ToBytes(empty));
    ASSERT_NE(fromText, nullptr);
    ASSERT_NE(fromBytes, nullptr);
    ExpectSameCache(empty, *fromText);
    ExpectSameCache(empty, *fromBytes);
}

TEST(PerchCacheForms, BytesOfAnythingElseGiveNoCache) {
    const auto good = PerchCache::ToBytes(*SampleCache());
    auto wrongVersion = good;
    wrongVersion[4] = 2;
    auto trailing = good;
    trailing.push_back(0);
    // Renaming to the same name rebuilds the same bytes, so the flag is the one change. It sits at
    // 22, after 8 bytes of header, 10 of name and 4 of test value.
    auto badFlag = RenamedType(good, "PerchCache");
    badFlag[8 + 10 + 4] = 7;  // the tree flag
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"another type", RenamedType(good, "SaveData")},
        {"a longer type name", RenamedType(good, "PerchCacheV2")},
        {"text form", BytesOf(PerchCache::ToText(*SampleCache()))},
        {"empty", {}},
        {"no header", BytesOf("hello, world")},
        {"another version", wrongVersion},
        {"bytes after the end", trailing},
        {"bad tree flag", badFlag},
    };
    for (const auto& [name, bytes] : cases) {
        // A new capture per case, so the count is this input's own: one error, not one per failed
        // check.
        engine::LogCapture log;
        EXPECT_EQ(PerchCache::FromBytes(bytes), nullptr) << name;
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << name;
    }
}

TEST(PerchCacheForms, EveryTruncationGivesNoCache) {
    const auto good = PerchCache::ToBytes(*SampleCache());
    engine::LogCapture log;
    // Every length from 0 to one byte short of the full form; the full length is left out because
    // it is valid.
    for (size_t n = 0; n < good.size(); ++n) {
        const std::vector<uint8_t> cut(good.begin(), good.begin() + n);
        ASSERT_EQ(PerchCache::FromBytes(cut), nullptr) << n << " of " << good.size() << " bytes";
    }
}

TEST(PerchCacheForms, AHugePointCountInAShortBufferIsRefusedBeforeAllocating) {
    auto bytes = PerchCache::ToBytes(*SampleCache());
    // The point count follows the magic, version, name, test value, tree flag and dimensions.
    const size_t countAt = 4 + 2 + 2 + 10 + 4 + 1 + 4;
    // Bytes 27 to 30. Four 0xff bytes read the same in either byte order, as 4294967295 when
    // unsigned, far more points than the buffer holds.
    for (int i = 0; i < 4; ++i) bytes[countAt + i] = 0xff;
    engine::LogCapture log;
    EXPECT_EQ(PerchCache::FromBytes(bytes), nullptr);
    EXPECT_TRUE(log.Contains("truncated"));
}

TEST(PerchCacheForms, MalformedTextGivesNoCache) {
    // The first cases break the JSON or its outer shape; the later ones parse but go wrong inside:
    // a text test value, a dimension of 3, a key without a point, a key of three numbers, a point
    // with fields left out.
    const std::vector<std::string> cases = {
        "",
        "{",
        "[]",
        R"({"tree": null})",
        R"({"testValue": "seven", "tree": null})",
        R"({"testValue": 1, "tree": {"dimensions": 3, "keys": [], "points": []}})",
        R"({"testValue": 1, "tree": {"dimensions": 4, "keys": [[0,0,0,0]], "points": []}})",
        R"({"testValue": 1, "tree": {"dimensions": 4, "keys": [[0,0,0]], "points": [{}]}})",
        R"({"testValue": 1, "tree": {"dimensions": 4, "keys": [[0,0,0,0]], "points": [{"isValid": true}]}})",
    };
    for (const auto& text : cases) {
        engine::LogCapture log;
        EXPECT_EQ(PerchCache::FromAsset(text), nullptr) << text;
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << text;
    }
}
