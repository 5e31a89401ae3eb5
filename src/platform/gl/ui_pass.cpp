// The UI pass of SceneRenderer: every root canvas in sorting order, its tree depth-first (parents
// under children, earlier siblings under later ones), images as shapes or textured sprites and
// text as glyph quads. Quads batch into one draw until the shape kind (each has its own program)
// or, for glyphs and sprites, the texture changes (font faces, sprite atlases).
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/gl/scene_renderer.h"
#include "platform/math/mathf.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/core/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_navigation.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/shadow.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"

namespace engine {

namespace {
// Shape kinds of ui.frag.
constexpr float kGlyph = 5, kSprite = 6, kRing = 7;
}

void SceneRenderer::DrawUi() {
    const std::vector<Canvas*>& roots = CanvasRegistry::Get().Roots();
    if (roots.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(uiVao_);
    ui_.clear();
    uiTexture_ = font_.loaded() ? font_.texture(false) : 0;
    uiKind_ = 0;
    uiProgram_ = nullptr;
    focusObject_ = nullptr;
    if (const UiNavigation* nav = UiNavigation::Find(); nav && nav->showFocus() && nav->focused())
        focusObject_ = &nav->focused()->gameObject();
    for (Canvas* c : roots) {
        // The groups above a root canvas count too (a fader's group around its canvas).
        const Transform* parent = c->transform().parent();
        WalkUi(c->transform(), parent ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.f, *c);
    }
    FlushUi();
    glDepthMask(GL_TRUE);
}

void SceneRenderer::WalkUi(const Transform& t, float alpha, const Canvas& canvas) {
    const GameObject& go = t.gameObject();
    if (!go.activeSelf()) return;
    // The groups and the nearest canvas come down the walk, instead of each graphic looking up.
    const Canvas* nearest = &canvas;
    const Image* image = nullptr;
    const Text* text = nullptr;
    bool reset = false;
    float groups = 1;
    for (const auto& component : go.components()) {
        Component* c = component.get();
        if (auto* g = GameObject::As<CanvasGroup>(c)) {
            if (!g->enabled()) continue;
            groups *= Mathf::Clamp01(g->alpha);
            reset = reset || g->ignoreParentGroups;
        } else if (auto* i = GameObject::As<Image>(c)) {
            if (!image && i->enabled()) image = i;
        } else if (auto* x = GameObject::As<Text>(c)) {
            if (!text && x->enabled()) text = x;
        } else if (auto* k = GameObject::As<Canvas>(c)) {
            nearest = k;
        }
    }
    alpha = reset ? groups : alpha * groups;
    if (image) AddImage(*image, alpha, *nearest);
    if (text) AddText(*text, alpha, *nearest);
    for (const Transform* child : t.children()) WalkUi(*child, alpha, *nearest);
    // Over the control and its label, under whatever is drawn after it.
    if (&go == focusObject_)
        if (auto* control = go.GetComponent<Selectable>()) AddFocusRing(*control);
}

void SceneRenderer::AddFocusRing(const Selectable& control) {
    auto* rt = RectTransform::Of(control.transform());
    if (!rt) return;
    const Rect r = rt->screenRect();
    if (r.width < 1 || r.height < 1) return;
    const float alpha = CanvasGroup::EffectiveAlpha(control.gameObject());
    if (alpha <= 0) return;
    const Canvas* canvas = control.targetGraphic ? control.targetGraphic->canvas() : nullptr;
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    const float margin = 12 * scale, thickness = std::max(3.f, 10 * scale);
    float radius = 16 * scale;
    if (const Image* image = control.targetGraphic ? GameObject::As<Image>(control.targetGraphic.get()) : nullptr) {
        if (image->shape == Image::Shape::Circle) radius = std::min(r.width, r.height) * 0.5f;
        if (image->shape == Image::Shape::Rounded || image->shape == Image::Shape::Icon) radius = image->cornerRadius * scale;
    }
    radius += margin;
    // A warm white that pulses gently, so the focus catches the eye on any background.
    const float pulse = 0.5f + 0.5f * std::sin(Time::unscaledTime * 6.f);
    const Color c{1.f, 0.93f + 0.07f * pulse, 0.55f + 0.45f * pulse, alpha};
    const float x0 = r.x - margin, y0 = r.y - margin, x1 = r.x + r.width + margin, y1 = r.y + r.height + margin;
    const float w = x1 - x0, h = y1 - y0;
    const UiVertex a{x0, y0, 0, 0, c.r, c.g, c.b, c.a, kRing, w, h, radius, thickness};
    const UiVertex b{x1, y0, 1, 0, c.r, c.g, c.b, c.a, kRing, w, h, radius, thickness};
    const UiVertex d{x1, y1, 1, 1, c.r, c.g, c.b, c.a, kRing, w, h, radius, thickness};
    const UiVertex e{x0, y1, 0, 1, c.r, c.g, c.b, c.a, kRing, w, h, radius, thickness};
    UiBatch(int(kRing));
    ui_.insert(ui_.end(), {a, b, d, a, d, e});
}

void SceneRenderer::UiQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                           const Color& c, float kind, float w, float h, float extra) {
    const UiVertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a, kind, w, h, extra, 0};
    const UiVertex b{x1, y0, u1, v0, c.r, c.g, c.b, c.a, kind, w, h, extra, 0};
    const UiVertex d{x1, y1, u1, v1, c.r, c.g, c.b, c.a, kind, w, h, extra, 0};
    const UiVertex e{x0, y1, u0, v1, c.r, c.g, c.b, c.a, kind, w, h, extra, 0};
    ui_.insert(ui_.end(), {a, b, d, a, d, e});
}

void SceneRenderer::UiBatch(int kind, unsigned texture) {
    if (kind == uiKind_ && (texture == 0 || texture == uiTexture_)) return;
    FlushUi();
    uiKind_ = kind;
    if (texture) uiTexture_ = texture;
}

void SceneRenderer::FlushUi() {
    if (ui_.empty()) return;
    const int kind = std::clamp(uiKind_, 0, Programs::kUiKinds - 1);
    Programs::Variant& v = programs_->ui[kind];  // defined in scene_renderer.cpp
    if (!v.tried) {
        v.tried = true;
        std::string why;
        if (!v.program.Load("ui", "ui", {"UI_KIND " + std::to_string(kind)}, &why))
            Debug::LogError("UI shader: " + why + " (these shapes will not be drawn)");
    }
    if (!v.program.valid()) {
        ui_.clear();
        return;
    }
    GlProgram& p = v.program;
    if (&p != uiProgram_) {
        p.Use();
        uiProgram_ = &p;
    }
    const float w = float(std::max(1, Screen::width())), h = float(std::max(1, Screen::height()));
    p.Set("uScreenSize", w, h);
    p.SetInt("uAtlas", 0);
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
    if (capture) CaptureBatch(&ui_[0].x, ui_.size(), sizeof(UiVertex) / sizeof(float), true, true, false);
    ++stats.drawCalls;
    stats.triangles += int(ui_.size() / 3);
    ui_.clear();
}

void SceneRenderer::AddImage(const Image& image, float groupAlpha, const Canvas& canvasOf) {
    Color c = image.color;
    c.a *= groupAlpha;
    // A hidden group hides the gradient end too: skip the quad rather than blend nothing over the screen.
    if (c.a <= 0 && !(image.useGradient && image.gradientEnd.a * groupAlpha > 0)) return;
    auto* rt = image.rectTransform();
    if (!rt) return;
    // The quad follows the rect's corners, so a rect turned about z turns its shape or sprite too.
    const auto corners = rt->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const Vector2 origin{corners[0].x, corners[0].y};
    const Vector2 across{corners[3].x - corners[0].x, corners[3].y - corners[0].y};
    const Vector2 up{corners[1].x - corners[0].x, corners[1].y - corners[0].y};
    const float width = across.magnitude(), height = up.magnitude();
    if (width <= 0 || height <= 0) return;
    const Canvas* canvas = &canvasOf;
    const float scale = canvas->scaleFactor();
    // A named sprite with pixels draws textured; an unknown one (or one without a texture) falls
    // back to the plain shape.
    const Sprite* sprite = image.sprite.empty() ? nullptr : cache_.UiSprite(image.sprite);
    if (sprite && !sprite->texture) sprite = nullptr;
    float kind = 0, extra = 0;
    switch (image.shape) {
        case Image::Shape::Solid: kind = 0; break;
        case Image::Shape::Rounded: kind = 1, extra = image.cornerRadius * scale; break;
        case Image::Shape::Circle: kind = 2; break;
        case Image::Shape::Star: kind = 3; break;
        case Image::Shape::Arrow: kind = 4, extra = image.arrowAngle; break;
        case Image::Shape::Icon: kind = 1, extra = image.cornerRadius * scale; break;
    }
    // The drawn part of the rect, in fractions of it (0..1 along its width and height).
    float fx0 = 0, fy0 = 0, fx1 = 1, fy1 = 1;
    Rect uv{0, 0, 1, 1};
    if (sprite) {
        kind = kSprite;
        uv = sprite->textureRect();
        if (image.preserveAspect && sprite->rect.width > 0 && sprite->rect.height > 0) {
            // Fit the sprite's shape inside the rect, centred.
            const float aspect = sprite->rect.width / sprite->rect.height;
            const float w = std::min(width, height * aspect), h = w / aspect;
            fx0 = (1 - w / width) * 0.5f, fx1 = 1 - fx0;
            fy0 = (1 - h / height) * 0.5f, fy1 = 1 - fy0;
        }
    }
    const float fitX0 = fx0, fitY0 = fy0, fitW = fx1 - fx0, fitH = fy1 - fy0;
    // Linear fills cut the quad; the shape keeps its full-size outline.
    const float fill = image.drawnFill();
    if (fill <= 0) return;
    if (image.type == Image::Type::Filled && image.fillMethod != Image::FillMethod::Radial360 && fill < 1) {
        const bool horizontal = image.fillMethod == Image::FillMethod::Horizontal;
        float& lo = horizontal ? fx0 : fy0;
        float& hi = horizontal ? fx1 : fy1;
        if (image.fillOrigin == 1) {
            lo = hi - (hi - lo) * fill;
        } else {
            hi = lo + (hi - lo) * fill;
        }
    }
    UiBatch(int(kind), sprite ? cache_.UiTexture(*sprite->texture) : 0);
    // Shapes read 0..1 across the whole rect; sprites their texture rect across the fitted part.
    Color end = image.gradientEnd;
    end.a *= groupAlpha;
    auto vertex = [&](float fx, float fy) {
        const Vector2 p = origin + across * fx + up * fy;
        float u = fx, v = fy;
        if (sprite) u = uv.x + uv.width * (fx - fitX0) / fitW, v = uv.y + uv.height * (fy - fitY0) / fitH;
        const Color k = image.useGradient ? Color::LerpUnclamped(c, end, image.gradientHorizontal ? fx : fy) : c;
        return UiVertex{p.x, p.y, u, v, k.r, k.g, k.b, k.a, kind, width, height, extra, 0};
    };
    const UiVertex a = vertex(fx0, fy0), b = vertex(fx1, fy0), d = vertex(fx1, fy1), e = vertex(fx0, fy1);
    ui_.insert(ui_.end(), {a, b, d, a, d, e});
}

void SceneRenderer::AddText(const Text& text, float groupAlpha, const Canvas& canvasOf) {
    if (!font_.loaded() || text.text.empty()) return;
    Color c = text.color;
    c.a *= groupAlpha;
    if (c.a <= 0) return;
    auto* rt = text.rectTransform();
    if (!rt) return;
    const Rect r = rt->screenRect();
    const Canvas* canvas = &canvasOf;
    // The label grows and shrinks with its rect (a button popping in from scale 0 hides its text).
    const float canvasScale = canvas ? canvas->transform().lossyScale().y : 1.f;
    const float ownScale = canvasScale != 0 ? rt->lossyScale().y / canvasScale : rt->lossyScale().y;
    if (ownScale < 0.05f) return;
    const float px = std::max(1.f, text.fontSize * Text::uiTextScale.get() * ownScale * (canvas ? canvas->scaleFactor() : 1.f));
    const float lineHeight = px * 1.17f * text.lineSpacing;
    const TextLayout& layout = text.Layout(font_, px, r.width);

    const int a = static_cast<int>(text.alignment);
    const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
    const float block = lineHeight * float(layout.lines.size() - 1) + font_.ascent(px) - font_.descent(px);
    const float top = row == 0 ? r.y + r.height : row == 1 ? r.y + (r.height + block) * 0.5f : r.y + block;
    const float scale = canvas ? canvas->scaleFactor() : 1.f;
    auto glyphs = [&](const Color& color, float dx, float dy) {
        float baseline = top - font_.ascent(px) + dy;
        FontAtlas::Quad q;
        for (const TextLine& line : layout.lines) {
            const float start =
                dx + (column == 0 ? r.x : column == 1 ? r.x + (r.width - line.width) * 0.5f : r.x + r.width - line.width);
            for (size_t k = line.first; k < line.first + line.count; ++k) {
                const LaidGlyph& g = layout.glyphs[k];
                float pen = start + g.x;
                if (!font_.Glyph(g.codePoint, g.bold, px, pen, q)) continue;
                // Bold glyphs live in the second atlas: flush when the texture changes.
                UiBatch(int(kGlyph), font_.texture(g.bold));
                UiQuad(q.x0, baseline + q.y0, q.x1, baseline + q.y1, q.u0, q.v0, q.u1, q.v1, color, kGlyph, 0, 0, 0);
            }
            baseline -= lineHeight;
        }
    };
    if (const auto* shadow = text.gameObject().GetComponent<Shadow>()) {
        Color sc = shadow->effectColor;
        sc.a *= c.a;
        if (sc.a > 0) glyphs(sc, shadow->effectDistance.x * scale * ownScale, shadow->effectDistance.y * scale * ownScale);
    }
    glyphs(c, 0, 0);
}

}  // namespace engine
