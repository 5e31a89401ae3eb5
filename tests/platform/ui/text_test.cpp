/*
 * Checks how bold markup is turned into runs of text with a weight, first through ParseRichText
 * and then through a label. The label applies the parser only while richText is on, and combines
 * the result with its own font style.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/text.h"
#include "support/test_world.h"

using namespace engine;

TEST(RichText, BoldMarkupSplitsIntoRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Neighbouring pieces of equal weight form one run and empty pieces form none. In the nested
    // case the inner close leaves one tag open, so y is still bold and joins x.
    const Case cases[] = {
        {"", {}},
        {"plain", {{"plain", false}}},
        {"<b>3</b> of <b>5</b> birds", {{"3", true}, {" of ", false}, {"5", true}, {" birds", false}}},
        {"<b>never closed", {{"never closed", true}}},
        {"a</b>b", {{"a</b>b", false}}},                      // nothing open: shown as typed
        {"<b><b>x</b>y</b>z", {{"xy", true}, {"z", false}}},  // nesting
        {"<i>x</i> <b", {{"<i>x</i> <b", false}}},            // other tags and fragments stay
        {"<b></b>", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
}

TEST(RichText, LabelShowsMarkupOnlyWhenRichTextIsOn) {
    testkit::TestWorld t;
    Text* label = t.Make<Text>("Count");
    label->text = "<b>2</b> of 3";
    EXPECT_EQ(label->plainText(), "2 of 3");
    label->richText = false;
    EXPECT_EQ(label->plainText(), "<b>2</b> of 3");
    label->richText = true;
    label->fontStyle = FontStyle::Bold;
    // The label's bold style makes the unmarked part bold as well, so both parts merge into one
    // run.
    EXPECT_EQ(label->runs(), (std::vector<TextRun>{{"2 of 3", true}}));
}
