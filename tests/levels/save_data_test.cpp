/*
 * Checks how the save record is written to JSON and read back, and what reading does with members
 * that are missing, unknown, of the wrong type, too large to hold or outside their meaning.
 * Reading is lenient inside an object: a bad member costs a warning and gets a default or a
 * corrected value, while the rest still loads. Only text that is not a JSON object fails as a
 * whole. Most tests go through Parse, which treats such a failure as a test error and hands back
 * the warnings on request.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/save_data.h"

namespace {
ZorlanSaveData Sample() {
    ZorlanSaveData d;
    d.lastLevel = "Canyon_1";
    d.flock.AddBird("Forest_1_bird_0");
    d.flock.AddBird("Forest_1_bird_2");
    // Repeats the first bird on purpose, so the sample also covers the rule that an id is kept
    // once.
    d.flock.AddBird("Forest_1_bird_0");
    auto& a = d.GetLevel("Forest_1");
    a.completed = true;
    a.totalBirdsCollected = 4;
    a.timetaken = 95.25f;
    a.rating = 3;
    // This call adds an entry and may move the existing ones, so the reference a is not used
    // beyond this point.
    d.GetLevel("Canyon_1").rating = 1;
    d.musicVolume = 0.6f;
    d.haptics = 0;
    d.isNew = false;
    return d;
}

// Returns the record even after a failed read. The EXPECT marks the test as failed, and the caller
// then goes on with whatever was filled in.
ZorlanSaveData Parse(const std::string& text, std::vector<std::string>* warningsOut = nullptr) {
    ZorlanSaveData out;
    std::string error;
    std::vector<std::string> warnings;
    EXPECT_TRUE(ZorlanSaveData::FromJson(text, out, error, warnings)) << error;
    if (warningsOut) *warningsOut = warnings;
    return out;
}
}  // namespace

TEST(SaveData, RoundTripKeepsEveryFieldAndOrder) {
    ZorlanSaveData d = Sample();
    EXPECT_EQ(d.flock.birdIds.size(), 2u) << "a bird id is kept once";
    ZorlanSaveData back = Parse(d.ToJson());
    // Comparing the two texts covers each written member and the order at once. The checks below
    // are still needed, because a member that ToJson left out would be absent from both texts.
    EXPECT_EQ(back.ToJson(), d.ToJson());
    ASSERT_EQ(back.levels.size(), 2u);
    EXPECT_EQ(back.levels[0].id, "Forest_1");
    EXPECT_EQ(back.levels[1].id, "Canyon_1");
    EXPECT_FLOAT_EQ(back.levels[0].timetaken, 95.25f);
    EXPECT_EQ(back.flock.birdIds, (std::vector<std::string>{"Forest_1_bird_0", "Forest_1_bird_2"}));
    EXPECT_FLOAT_EQ(back.musicVolume, 0.6f);
    EXPECT_FALSE(back.isNew);
}

TEST(SaveData, MembersAreWrittenInTheRecordsOrderWithFourSpaceIndent) {
    const std::string text = Sample().ToJson();
    const char* order[] = {"\"lastLevel\"", "\"flock\"", "\"birdIds\"", "\"levels\"", "\"id\"", "\"completed\"",
                           "\"totalBirdsCollected\"", "\"timetaken\"", "\"lastRating\"", "\"rating\"",
                           "\"musicVolume\"", "\"sfxVolume\"", "\"haptics\"", "\"isNew\"", "\"showedLevelPan\""};
    // Each search starts where the previous key was found, so a key written too early is not found
    // and the test fails. The quotes in the keys keep "rating" from matching inside "lastRating".
    size_t at = 0;
    for (const char* key : order) {
        size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    // The line break and exactly four spaces before the first member fix the indent of the outer
    // level.
    EXPECT_NE(text.find("\n    \"lastLevel\""), std::string::npos);
}

TEST(SaveData, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // Defaults apply inside a level entry as well: this one gives only its id.
    ZorlanSaveData d = Parse(R"({"lastLevel": "Forest_2", "somethingNew": 5, "levels": [{"id": "Forest_2"}]})");
    EXPECT_EQ(d.lastLevel, "Forest_2");
    EXPECT_FLOAT_EQ(d.musicVolume, 1);
    EXPECT_FALSE(d.showedLevelPan);
    EXPECT_TRUE(d.isNew);
    ASSERT_EQ(d.levels.size(), 1u);
    EXPECT_EQ(d.levels[0].rating, 0);
}

TEST(SaveData, TheEnginesOwnIndentedFormWithFullPrecisionFloatsLoads) {
    const char* text = R"({
    "lastLevel": "Canyon_2",
    "flock": {
        "birdIds": [
            "Canyon_1_bird_0"
        ]
    },
    "levels": [
        {
            "id": "Canyon_1",
            "completed": true,
            "totalBirdsCollected": 3,
            "timetaken": 61.70000076293945,
            "lastRating": 2,
            "rating": 3
        }
    ],
    "musicVolume": 0.6000000238418579,
    "sfxVolume": 0.30000001192092896,
    "haptics": 1.0,
    "isNew": false,
    "showedLevelPan": true
})";
    // The long decimals are floats written out as doubles: 0.6f becomes 0.6000000238418579.
    // Reading them has to narrow back to the same float.
    ZorlanSaveData d = Parse(text);
    EXPECT_FLOAT_EQ(d.musicVolume, 0.6f);
    EXPECT_FLOAT_EQ(d.sfxVolume, 0.3f);
    EXPECT_FLOAT_EQ(d.levels[0].timetaken, 61.7f);
    EXPECT_EQ(d.levels[0].lastRating, 2);
    EXPECT_TRUE(d.showedLevelPan);
}

TEST(SaveData, AMemberOfTheWrongTypeKeepsItsDefaultWithAWarning) {
    std::vector<std::string> warnings;
    // Three members are wrong, and each gives one warning. The 0 for isNew is not taken as false,
    // so the default true stays. In the array only the 3 is dropped and "a" is kept.
    ZorlanSaveData d = Parse(R"({"musicVolume": "loud", "isNew": 0, "flock": {"birdIds": ["a", 3]}})", &warnings);
    EXPECT_FLOAT_EQ(d.musicVolume, 1);
    EXPECT_TRUE(d.isNew);
    EXPECT_EQ(d.flock.birdIds, std::vector<std::string>{"a"});
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_NE(std::find_if(warnings.begin(), warnings.end(), [](auto& w) { return w.find("'musicVolume'") != std::string::npos; }),
              warnings.end());
}

TEST(SaveData, ANumberItsMemberCannotHoldKeepsTheDefaultWithAWarning) {
    struct Case {
        const char* text;
        const char* member;
    };
    // These values do not fit their type at all. 1e39 is past the largest float, about 3.4e38. Cut
    // to 32 bits, 4294967299 would turn into a believable 3 and 18446744073709551615 into -1, and
    // -2147483649 is one below the smallest int32.
    const Case cases[] = {
        {R"({"musicVolume": 1e39})", "'musicVolume' is not a number in range"},
        {R"({"levels": [{"timetaken": -1e300}]})", "'levels[0].timetaken' is not a number in range"},
        {R"({"levels": [{"totalBirdsCollected": 4294967299}]})", "'levels[0].totalBirdsCollected' is not a whole number in range"},
        {R"({"levels": [{"rating": 18446744073709551615}]})", "'levels[0].rating' is not a whole number in range"},
        {R"({"levels": [{"lastRating": -2147483649}]})", "'levels[0].lastRating' is not a whole number in range"},
        {R"({"levels": [{"rating": 1e20}]})", "'levels[0].rating' is not a whole number in range"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        const ZorlanSaveData d = Parse(c.text, &warnings);
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_NE(warnings[0].find(c.member), std::string::npos) << warnings[0];
        // A value such as infinity in the record would not survive being written as JSON, so the
        // result is written and read once more.
        EXPECT_EQ(d.ToJson(), Parse(d.ToJson()).ToJson()) << "the defaults write and read back: " << c.text;
        EXPECT_FLOAT_EQ(d.musicVolume, 1) << c.text;
        // The musicVolume case has no levels, so there is no entry to look at.
        if (!d.levels.empty()) {
            EXPECT_EQ(d.levels[0].totalBirdsCollected, 0) << c.text;
            EXPECT_EQ(d.levels[0].rating, 0) << c.text;
            EXPECT_EQ(d.levels[0].lastRating, 0) << c.text;
            EXPECT_FLOAT_EQ(d.levels[0].timetaken, 0) << c.text;
        }
    }
    // The edges of the range still load; a fraction is cut to a whole number.
    std::vector<std::string> warnings;
    // 2.9 is cut to 2, not rounded to 3, and 2147483647 is the largest value an int32 holds. None
    // of this may warn.
    const ZorlanSaveData d = Parse(R"({"levels": [{"rating": 2.9, "lastRating": 0, "totalBirdsCollected": 2147483647}]})", &warnings);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(d.levels[0].rating, 2);
    EXPECT_EQ(d.levels[0].lastRating, 0);
    EXPECT_EQ(d.levels[0].totalBirdsCollected, INT32_MAX);
}

TEST(SaveData, AValueOutsideWhatItMeansIsCorrectedToTheNearestEndWithOneWarning) {
    struct Case {
        const char* text;
        const char* warning;
        // Pointers to members let one loop check different fields. If both are null, the case is
        // about timetaken.
        float ZorlanSaveData::*setting = nullptr;  // or the first level's member below
        int32_t ZorlanSaveData::Level::*count = nullptr;
        float expected = 0;
    };
    using D = ZorlanSaveData;
    using L = ZorlanSaveData::Level;
    // Unlike the numbers above, these fit their type but not their meaning, so they move to the
    // nearest end instead of falling back to the default: a musicVolume of -0.5 becomes 0, not the
    // default 1. 3.4e38 is just within a float and is therefore corrected, while 1e39 is refused.
    const Case cases[] = {
        // A volume above 1 clips the mix; one as large as a float holds too.
        {R"({"musicVolume": 5})", "'musicVolume' is 5, outside 0.0 to 1.0; using 1.0", &D::musicVolume, nullptr, 1},
        {R"({"sfxVolume": 3.4e38})", "'sfxVolume' is 3.4e+38, outside 0.0 to 1.0; using 1.0", &D::sfxVolume, nullptr, 1},
        {R"({"musicVolume": -0.5})", "'musicVolume' is -0.5, outside 0.0 to 1.0; using 0.0", &D::musicVolume, nullptr, 0},
        {R"({"haptics": 7})", "'haptics' is 7, outside 0.0 to 1.0; using 1.0", &D::haptics, nullptr, 1},
        // Stars past the third, or fewer than none.
        {R"({"levels": [{"rating": 2147483647}]})", "'levels[0].rating' is 2147483647, outside 0 to 3; using 3", nullptr, &L::rating, 3},
        {R"({"levels": [{"lastRating": -1}]})", "'levels[0].lastRating' is -1, outside 0 to 3; using 0", nullptr, &L::lastRating, 0},
        {R"({"levels": [{"totalBirdsCollected": -4}]})", "'levels[0].totalBirdsCollected' is -4, outside 0 to 2147483647; using 0", nullptr, &L::totalBirdsCollected, 0},
        {R"({"levels": [{"timetaken": -61.5}]})", "'levels[0].timetaken' is -61.5, outside 0.0 to", nullptr, nullptr, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        ZorlanSaveData d = Parse(c.text, &warnings);
        // One bad value gives exactly one warning; being corrected must not be reported a second
        // time.
        ASSERT_EQ(warnings.size(), 1u) << c.text;
        EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        if (c.setting) EXPECT_FLOAT_EQ(d.*c.setting, c.expected) << c.text;
        else if (c.count) EXPECT_EQ(d.levels[0].*c.count, static_cast<int32_t>(c.expected)) << c.text;
        else EXPECT_FLOAT_EQ(d.levels[0].timetaken, c.expected) << c.text;
        // The corrected record is what a write keeps: it reads back without a warning.
        std::vector<std::string> again;
        // Reading the written record again must change nothing, so a correction is reported once
        // and not at every later load.
        EXPECT_EQ(Parse(d.ToJson(), &again).ToJson(), d.ToJson()) << c.text;
        EXPECT_TRUE(again.empty()) << c.text << ": " << (again.empty() ? "" : again[0]);
    }
}

TEST(SaveData, TextThatIsNotAnObjectIsRefused) {
    // The array and null are valid JSON, so text that parses is still refused when its outermost
    // value is not an object.
    for (const char* text : {"", "{\"lastLevel\": ", "[1, 2]", "null"}) {
        ZorlanSaveData d;
        std::string error;
        std::vector<std::string> warnings;
        // A refusal has to say why, so the error text is checked along with the result.
        EXPECT_FALSE(ZorlanSaveData::FromJson(text, d, error, warnings)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(SaveData, GetLevelAddsOneEntryAndReturnsItAgain) {
    ZorlanSaveData d;
    // Asking for an unknown id adds its entry, so GetLevel is not a plain lookup: merely calling
    // it makes the record grow.
    d.GetLevel("Jungle_1").rating = 2;
    EXPECT_EQ(d.levels.size(), 1u);
    // Reading back the 2 shows that the second call returned the stored entry itself, neither a
    // copy nor a fresh one.
    EXPECT_EQ(d.GetLevel("Jungle_1").rating, 2);
    EXPECT_EQ(d.levels.size(), 1u);
}
