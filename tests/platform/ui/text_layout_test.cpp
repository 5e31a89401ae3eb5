// Line breaking of TextLayout with a fixed-pitch measure (every glyph 10 px at size 10, bold
// ones 12), and the per-label layout cache.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Advance is const, so the counter is mutable. The label cache test reads it to tell whether a
// layout was measured again. The code point is ignored, which keeps expected widths a matter of
// counting characters.
struct FixedPitch : GlyphMeasure {
    mutable int calls = 0;
    float Advance(unsigned, bool bold, float px) const override {
        ++calls;
        return (bold ? 1.2f : 1.f) * px;
    }
};

// The lines as strings, for readable expectations.
std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        std::string s;
        // A line is a range of indices into the layout's shared glyph array. The cast to char
        // suits the plain ASCII texts used here.
        for (size_t k = line.first; k < line.first + line.count; ++k) s += static_cast<char>(layout.glyphs[k].codePoint);
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, BreaksAtSpacesInsideLongWordsAndAtNewlines) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"the flock flies", 100, {"the flock", "flies"}},    // 90 px fits, "flies" would reach 150
        {"the flock flies", 0, {"the flock flies"}},         // no width: one line
        {"the flock flies", 150, {"the flock flies"}},       // exactly fits
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},      // a word wider than the rect breaks inside it
        {"go abcdefghij", 50, {"go", "abcde", "fghij"}},     // moved to its own line first, then broken
        {"one\ntwo three", 60, {"one", "two", "three"}},     // "\n" always starts a line
        {"a\n\nb", 100, {"a", "", "b"}},                     // an empty line in between
        {"wide   spaces", 60, {"wide  ", "spaces"}},          // the break eats one space, trailing ones stay
        {"", 100, {""}},
    };
    FixedPitch m;
    // One layout is rebuilt for all the cases, so Build has to discard the lines and glyphs of the
    // previous text.
    TextLayout layout;
    for (const Case& c : cases) {
        layout.Build(ParseRichText(c.text), m, 10, c.width);
        EXPECT_EQ(Lines(layout), c.lines) << c.text << " in " << c.width;
        // Width 0 means unlimited, so there is no bound to compare line widths with.
        if (c.width <= 0) continue;
        for (const TextLine& line : layout.lines) EXPECT_LE(line.width, c.width) << c.text;
    }
}

TEST(TextLayout, LineWidthsIgnoreTrailingSpacesAndEachLineStartsAtZero) {
    FixedPitch m;
    TextLayout layout;
    layout.Build(ParseRichText("ab  cd ef"), m, 10, 55);
    // "ab  cd" would need 60 px, over 55, so the line breaks there. One of the two spaces is
    // dropped and the other stays as a glyph without counting towards the width of 20.
    ASSERT_EQ(Lines(layout), (std::vector<std::string>{"ab ", "cd ef"}));
    EXPECT_FLOAT_EQ(layout.lines[0].width, 20.f);
    EXPECT_FLOAT_EQ(layout.lines[1].width, 50.f);
    EXPECT_FLOAT_EQ(layout.glyphs[layout.lines[1].first].x, 0.f);
    // Three glyphs into "cd ef" is the e, after c, d and a space at 10 px each.
    EXPECT_FLOAT_EQ(layout.glyphs[layout.lines[1].first + 3].x, 30.f);
}

TEST(TextLayout, BoldRunsKeepTheirWeightAcrossABreak) {
    FixedPitch m;
    TextLayout layout;
    layout.Build(ParseRichText("a <b>bold words</b> end"), m, 10, 70);
    // "a " takes 20 px and bold "bold" 48, so 68 fits in 70. "words" is 60, and adding " end"
    // would make 100.
    ASSERT_EQ(Lines(layout), (std::vector<std::string>{"a bold", "words", "end"}));
    const TextLine& second = layout.lines[1];
    for (size_t k = second.first; k < second.first + second.count; ++k) EXPECT_TRUE(layout.glyphs[k].bold);
    EXPECT_FALSE(layout.glyphs[layout.lines[2].first].bold);
    EXPECT_FLOAT_EQ(second.width, 60.f) << "bold glyphs measure as bold";
}

TEST(TextLayout, LabelLaysOutAgainOnlyWhenSomethingItDependsOnChanges) {
    testkit::TestWorld t;
    Text* label = t.Make<Text>("Label");
    label->text = "the flock flies";
    FixedPitch m;
    EXPECT_EQ(Lines(label->Layout(m, 10, 100)).size(), 2u);
    // Taken after the first layout, so an identical second request must leave the counter
    // unchanged.
    const int calls = m.calls;
    label->Layout(m, 10, 100);
    EXPECT_EQ(m.calls, calls) << "a steady label is not measured again";

    EXPECT_EQ(Lines(label->Layout(m, 10, 200)).size(), 1u) << "a wider rect";
    label->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(Lines(label->Layout(m, 10, 50)).size(), 1u) << "overflow never wraps";
    label->horizontalOverflow = HorizontalWrapMode::Wrap;
    label->text = "a b c";
    EXPECT_EQ(Lines(label->Layout(m, 10, 20)), (std::vector<std::string>{"a", "b", "c"})) << "new text";
    // "a b" takes 30 px and fits in 35, while the whole text would need 50.
    EXPECT_EQ(Lines(label->Layout(m, 10, 35)), (std::vector<std::string>{"a b", "c"}));
    // The same width now breaks earlier, as bold "a b" takes 36 px. The style therefore has to
    // count as a change even though text and width are the same.
    label->fontStyle = FontStyle::Bold;
    EXPECT_EQ(Lines(label->Layout(m, 10, 35)), (std::vector<std::string>{"a", "b", "c"})) << "bold glyphs are wider";
}

}  // namespace
