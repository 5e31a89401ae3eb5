#pragma once
// Text: a label drawn in one font size and colour, aligned in its rect.
//
// Long texts wrap at spaces to stay inside the rect's width (horizontalOverflow Wrap, the
// default) or run past it (Overflow); "\n" always starts a line, each line is aligned on its own,
// and lines past the rect's height still draw (there is no vertical clipping).
// With richText on, "<b>…</b>" marks bold spans (they may nest; a missing close runs to the end).
// Anything else that looks like a tag, and a "</b>" with nothing open, is shown as typed.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/class_wide.h"
#include "platform/ui/graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };

class GlyphMeasure;
class TextLayout;

// One span of text in one weight.
struct TextRun {
    std::string text;
    bool bold = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits marked-up text into runs; neighbouring runs always differ in weight.
std::vector<TextRun> ParseRichText(std::string_view text);

class Text final : public Graphic {
public:
    // Every text is drawn this much larger (the player's text size, 1 to 1.5); it wraps inside its
    // rect as before.
    static inline ClassWide<float> uiTextScale{1.f};

    std::string text;
    // Font name; empty for the default font.
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

    // The runs to draw (the whole string as one run without richText; bold everywhere for a
    // bold font style).
    std::vector<TextRun> runs() const;
    // The text as shown, without markup.
    std::string plainText() const;

    // The lines as drawn at `pixelSize` in a rect `rectWidth` pixels wide. Kept between calls and
    // laid out again only when the text, its style, the size, the width or the measure change,
    // so a steady label costs no allocation per frame.
    const TextLayout& Layout(const GlyphMeasure& measure, float pixelSize, float rectWidth) const;

    Text();
    ~Text() override;

private:
    struct LayoutCache;
    std::unique_ptr<LayoutCache> cache_;
};

}  // namespace engine
