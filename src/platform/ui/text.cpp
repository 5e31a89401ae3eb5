/*
 * Splits a label's markup into runs of one weight and keeps its laid-out lines for reuse. Both
 * plainText and Layout draw on runs, but Layout calls it only when an input differs from the last
 * build. The cache holds a single layout, so the reference Layout returns shows new content after
 * a later call that rebuilds.
 */
#include "platform/ui/text.h"

#include "platform/ui/text_layout.h"

namespace engine {

namespace {
void Append(std::vector<TextRun>& runs, std::string_view piece, bool bold) {
    if (piece.empty()) return;
    // Joining equal weights keeps neighbours different: "<b>a</b><b>b</b>" gives one bold run
    // "ab".
    if (!runs.empty() && runs.back().bold == bold) {
        runs.back().text += piece;
    } else {
        runs.push_back({std::string(piece), bold});
    }
}
}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    constexpr std::string_view open = "<b>", close = "</b>";
    std::vector<TextRun> runs;
    int depth = 0;
    size_t start = 0;  // first character not yet appended
    for (size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        const bool isOpen = rest.starts_with(open);
        const bool isClose = rest.starts_with(close) && depth > 0;
        if (!isOpen && !isClose) {
            ++i;
            continue;
        }
        // The piece before a tag still has the old weight, so it is appended before depth changes.
        // For "a<b>b</b>", "a" goes in plain at i = 1, then "b" bold at i = 5, and the empty tail
        // is dropped.
        Append(runs, text.substr(start, i - start), depth > 0);
        depth += isOpen ? 1 : -1;
        i += isOpen ? open.size() : close.size();
        start = i;
    }
    Append(runs, text.substr(start), depth > 0);
    return runs;
}

std::vector<TextRun> Text::runs() const {
    const bool allBold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    std::vector<TextRun> out;
    if (richText) {
        out = ParseRichText(text);
    } else if (!text.empty()) {
        out.push_back({text, false});
    }
    // Markup is parsed even when everything is bold, so that the tags themselves do not show.
    if (allBold) {
        std::string joined;
        for (auto& r : out) joined += r.text;
        out.clear();
        if (!joined.empty()) out.push_back({joined, true});
    }
    return out;
}

struct Text::LayoutCache {
    // What the layout was made from.
    std::string text;
    FontStyle fontStyle = FontStyle::Normal;
    bool richText = true, wrap = true, valid = false;
    float pixelSize = 0, width = 0;
    const GlyphMeasure* measure = nullptr;
    TextLayout layout;
};

Text::Text() : cache_(std::make_unique<LayoutCache>()) {}
Text::~Text() = default;

const TextLayout& Text::Layout(const GlyphMeasure& measure, float pixelSize, float rectWidth) const {
    LayoutCache& c = *cache_;
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    // Zero tells Build not to wrap, and keeps a resized rect from forcing a rebuild of an
    // overflowing label.
    const float width = wrap ? rectWidth : 0;
    // The measure is compared by address, so it has to keep giving the same advances while it is
    // in use.
    if (c.valid && c.text == text && c.fontStyle == fontStyle && c.richText == richText && c.wrap == wrap &&
        c.pixelSize == pixelSize && c.width == width && c.measure == &measure)
        return c.layout;
    c.text = text;
    c.fontStyle = fontStyle;
    c.richText = richText;
    c.wrap = wrap;
    c.pixelSize = pixelSize;
    c.width = width;
    c.measure = &measure;
    c.valid = true;
    c.layout.Build(runs(), measure, pixelSize, width);
    return c.layout;
}

std::string Text::plainText() const {
    std::string out;
    for (auto& r : runs()) out += r.text;
    return out;
}

}  // namespace engine
