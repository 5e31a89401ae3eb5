// The UI pass of SceneRenderer: every root canvas in sorting order, its tree depth-first (parents
// under children, earlier siblings under later ones), images as shapes and text as glyph quads.
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/gl/scene_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {

namespace {
constexpr float kGlyph = 5;
}

void SceneRenderer::DrawUi() {
    canvases_.clear();
    World::current().ForEachObject([&](const GameObject& go) {
        if (go.destroyPending() || !go.activeInHierarchy()) return;
        if (auto* c = go.GetComponent<Canvas>(); c && c->enabled() && c->isRootCanvas()) canvases_.push_back(c);
    });
    if (canvases_.empty()) return;
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    GlProgram& p = programs_->ui;  // defined in scene_renderer.cpp
    p.Use();
    glUniform2f(p.Uniform("uScreenSize"), float(std::max(1, Screen::width())), float(std::max(1, Screen::height())));
    glUniform1i(p.Uniform("uAtlas"), 0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(uiVao_);
    ui_.clear();
    uiTexture_ = font_.loaded() ? font_.texture(false) : 0;
    for (Canvas* c : canvases_) WalkUi(c->transform());
    FlushUi();
    glDepthMask(GL_TRUE);
}

void SceneRenderer::WalkUi(const Transform& t) {
    const GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    if (auto* image = go.GetComponent<Image>(); image && image->enabled()) AddImage(*image);
    if (auto* text = go.GetComponent<Text>(); text && text->enabled()) AddText(*text);
    for (const Transform* child : t.children()) WalkUi(*child);
}

void SceneRenderer::UiQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                           const Color& c, float kind, float w, float h, float extra) {
    const UiVertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a, kind, w, h, extra};
    const UiVertex b{x1, y0, u1, v0, c.r, c.g, c.b, c.a, kind, w, h, extra};
    const UiVertex d{x1, y1, u1, v1, c.r, c.g, c.b, c.a, kind, w, h, extra};
    const UiVertex e{x0, y1, u0, v1, c.r, c.g, c.b, c.a, kind, w, h, extra};
    ui_.insert(ui_.end(), {a, b, d, a, d, e});
}

void SceneRenderer::FlushUi() {
    if (ui_.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, uiTexture_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    const size_t bytes = ui_.size() * sizeof(UiVertex);
    if (bytes > uiCapacity_) {
        uiCapacity_ = std::max(bytes, uiCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, uiCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, ui_.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(ui_.size()));
    ++stats.drawCalls;
    stats.triangles += int(ui_.size() / 3);
    ui_.clear();
}

void SceneRenderer::AddImage(const Image& image) {
    const Color c = image.visibleColor();
    if (c.a <= 0) return;
    auto* rt = image.rectTransform();
    if (!rt) return;
    const Rect r = rt->screenRect();
    if (r.width <= 0 || r.height <= 0) return;
    Canvas* canvas = image.canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    float kind = 0, extra = 0;
    switch (image.shape) {
        case Image::Shape::Solid: kind = 0; break;
        case Image::Shape::Rounded: kind = 1, extra = image.cornerRadius * scale; break;
        case Image::Shape::Circle: kind = 2; break;
        case Image::Shape::Star: kind = 3; break;
        case Image::Shape::Arrow: kind = 4, extra = image.arrowAngle; break;
        case Image::Shape::Icon: kind = 1, extra = image.cornerRadius * scale; break;  // procedural icons: later
    }
    float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // Linear fills cut the quad; the shape keeps its full-size outline.
    const float fill = image.drawnFill();
    if (fill <= 0) return;
    if (image.type == Image::Type::Filled && image.fillMethod != Image::FillMethod::Radial360 && fill < 1) {
        const bool horizontal = image.fillMethod == Image::FillMethod::Horizontal;
        const bool fromEnd = image.fillOrigin == 1;
        float& lo = horizontal ? x0 : y0;
        float& hi = horizontal ? x1 : y1;
        float& ulo = horizontal ? u0 : v0;
        float& uhi = horizontal ? u1 : v1;
        const float span = hi - lo;
        if (fromEnd) {
            lo = hi - span * fill;
            ulo = 1 - fill;
        } else {
            hi = lo + span * fill;
            uhi = fill;
        }
    }
    UiQuad(x0, y0, x1, y1, u0, v0, u1, v1, c, kind, r.width, r.height, extra);
}

void SceneRenderer::AddText(const Text& text) {
    if (!font_.loaded() || text.text.empty()) return;
    const Color c = text.visibleColor();
    if (c.a <= 0) return;
    auto* rt = text.rectTransform();
    if (!rt) return;
    const Rect r = rt->screenRect();
    Canvas* canvas = text.canvas();
    // The label grows and shrinks with its rect (a button popping in from scale 0 hides its text).
    const float canvasScale = canvas ? canvas->transform().lossyScale().y : 1.f;
    const float ownScale = canvasScale != 0 ? rt->lossyScale().y / canvasScale : rt->lossyScale().y;
    if (ownScale < 0.05f) return;
    const float px = std::max(1.f, text.fontSize * ownScale * (canvas ? canvas->scaleFactor() : 1.f));
    const float lineHeight = px * 1.17f * text.lineSpacing;
    const auto runs = text.runs();

    // First pass: the width of every line, for alignment.
    lineWidths_.clear();
    float pen = 0;
    FontAtlas::Quad q;
    for (const auto& run : runs)
        for (size_t i = 0; i < run.text.size();) {
            unsigned cp = FontAtlas::NextCodePoint(run.text, i);
            if (cp == '\n') {
                lineWidths_.push_back(pen);
                pen = 0;
                continue;
            }
            font_.Glyph(cp, run.bold, px, pen, q);
        }
    lineWidths_.push_back(pen);

    const int a = static_cast<int>(text.alignment);
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const float block = lineHeight * float(lineWidths_.size() - 1) + font_.ascent(px) - font_.descent(px);
    const float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + block) * 0.5f : r.y + block;
    size_t line = 0;
    auto lineStart = [&](size_t l) {
        const float w = lineWidths_[l];
        return column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    };
    float baseline = top - font_.ascent(px);
    pen = lineStart(0);
    for (const auto& run : runs) {
        const bool bold = run.bold;
        for (size_t i = 0; i < run.text.size();) {
            unsigned cp = FontAtlas::NextCodePoint(run.text, i);
            if (cp == '\n') {
                ++line;
                baseline -= lineHeight;
                pen = lineStart(line);
                continue;
            }
            if (!font_.Glyph(cp, bold, px, pen, q)) continue;
            // Bold glyphs live in the second atlas: flush when the texture changes.
            unsigned tex = font_.texture(bold);
            if (tex != uiTexture_) {
                FlushUi();
                uiTexture_ = tex;
            }
            UiQuad(q.x0, baseline + q.y0, q.x1, baseline + q.y1, q.u0, q.v0, q.u1, q.v1, c, kGlyph, 0, 0, 0);
        }
    }
}

}  // namespace engine
