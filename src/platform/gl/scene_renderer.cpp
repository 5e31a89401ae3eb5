/*
 * Draws a frame with OpenGL: opaque objects, sky, fog, transparent objects, depth of field and
 * then the UI. Frame() works out the light first, then Gather() turns the visible renderers into
 * two sorted lists of draws with their programs already chosen, which DrawOpaque() and
 * DrawTransparent() walk. The scene goes straight into the window unless a full-screen pass or a
 * render scale below 1 needs the offscreen target, which Finish() then brings to the window.
 * Shaders are loaded once, by Prepare() or the first Frame(), and the GL context must be current
 * throughout.
 */
#include "platform/gl/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/gl/bare_gl_probe.h"
#include "platform/gl/depth_of_field_reach.h"
#include "platform/gl/sky_dome.h"
#include "platform/render/frustum.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/particle_system_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/render/trail_renderer.h"

namespace engine {

namespace {

// The queue that splits the two lists: 2499 is still opaque, 2500 is sorted back to front and
// blended.
constexpr int kTransparentFrom = 2500;

// Shader property names turned into ids once, so that setting a draw's uniforms looks up no
// strings.
struct Ids {
    int color = Shader::PropertyToID("_Color");
    int emission = Shader::PropertyToID("_EmissionColor");
    int boost = Shader::PropertyToID("_BoostGlow");
    int fade = Shader::PropertyToID("_Fade");
    int start = Shader::PropertyToID("_Start");
    int end = Shader::PropertyToID("_End");
    int directional = Shader::PropertyToID("_IsDirectional");
    int reverse = Shader::PropertyToID("_ReverseDirection");
    int top = Shader::PropertyToID("_TopColor");
    int horizon = Shader::PropertyToID("_HorizonColor");
    int bottom = Shader::PropertyToID("_BottomColor");
    int exponent = Shader::PropertyToID("_Exponent");
};
// Built at the first call rather than at program start, so PropertyToID is not run during static
// initialisation.
const Ids& ids() {
    static const Ids i;
    return i;
}

void Uniform4(GlProgram& p, const char* name, const Color& c) { p.Set(name, c.r, c.g, c.b, c.a); }
void Uniform3(GlProgram& p, const char* name, const Vector3& v) { p.Set(name, v.x, v.y, v.z); }
void UniformMat(GlProgram& p, const char* name, const Matrix4x4& m) { p.SetMatrix4(name, m.m); }

// A property from the renderer's block, else the material, else `fallback`.
template <class Get>
auto Prop(const Material* m, const Renderer& r, int id, Get get, decltype(get(MaterialProperties{}, 0)) fallback) {
    // Has() is asked before the getter, so a property that is set to zero still wins over the
    // material's value and the fallback.
    if (r.HasPropertyBlock() && r.GetPropertyBlock().Has(id)) return get(r.GetPropertyBlock(), id);
    if (m && m->properties().Has(id)) return get(m->properties(), id);
    return fallback;
}
Color PropColor(const Material* m, const Renderer& r, int id, Color fallback) {
    return Prop(m, r, id, [](const MaterialProperties& p, int i) { return p.GetColor(i); }, fallback);
}
float PropFloat(const Material* m, const Renderer& r, int id, float fallback) {
    return Prop(m, r, id, [](const MaterialProperties& p, int i) { return p.GetFloat(i); }, fallback);
}
int PropInt(const Material* m, const Renderer& r, int id, int fallback) {
    return Prop(m, r, id, [](const MaterialProperties& p, int i) { return p.GetInt(i); }, fallback);
}

// The word may stand anywhere in the shader's name. A missing material is neither tunnel nor unlit
// and therefore ends up with the lit program.
bool IsTunnel(const Material* m) { return m && m->shaderName().find("Tunnel") != std::string::npos; }
bool IsUnlit(const Material* m) {
    // A view, not a string: `m ? m->shaderName() : std::string()` would copy the name every frame.
    const std::string_view n = m ? std::string_view(m->shaderName()) : std::string_view();
    return n.starts_with("Unlit") || n.starts_with("UI/") || n.starts_with("Sprites/");
}

bool Visible(const Camera& cam, const Renderer& r) {
    const GameObject& go = r.gameObject();
    // The mask keeps the shift within the 32 bits: layer 33 tests bit 1, the same as layer 1.
    return go.activeInHierarchy() && r.enabled() && ((cam.cullingMask >> (go.layer & 31)) & 1);
}

}  // namespace

SceneRenderer::SceneRenderer() : programs_(new Programs) {}

// The GL context has to be current here. Names never generated are still 0, which the glDelete
// calls ignore, so a renderer that drew nothing offscreen or no dome needs no special case.
SceneRenderer::~SceneRenderer() {
    delete programs_;
    GLuint fbos[2] = {sceneFbo_, fogFbo_};
    glDeleteFramebuffers(2, fbos);
    GLuint tex[2] = {colorTex_, depthTex_};
    glDeleteTextures(2, tex);
    GLuint vaos[4] = {emptyVao_, spriteVao_, uiVao_, domeVao_};
    glDeleteVertexArrays(4, vaos);
    GLuint bufs[4] = {spriteVbo_, uiVbo_, domeVbo_, domeIbo_};
    glDeleteBuffers(4, bufs);
}

bool SceneRenderer::Prepare() {
    if (!EnsureResources()) return false;
    // The forward fog builds the standard shader again with the fog snippets included.
    std::string why;
    // Loaded only to find out whether this variant builds, so that a broken fog snippet is
    // reported at startup and not at the first fogged frame.
    GlProgram probe;
    if (!probe.Load("standard", "standard", {"FORWARD_FOG", "STYLIZEDFOG_LINEAR"}, &why)) {
        error = "renderer shaders: " + why;
        Debug::LogError(error);
        return false;
    }
    return true;
}

bool SceneRenderer::EnsureResources() {
    // One attempt only: after a failure each later call returns false at once, so the error is
    // logged once and not every frame.
    if (resourcesTried_) return resourcesOk_;
    resourcesTried_ = true;
    Programs& p = *programs_;
    std::string why;
    // The && chain stops at the first program that fails, which leaves `why` holding that
    // program's message.
    bool ok = p.lit.Load("standard", "standard", {}, &why) && p.unlit.Load("standard", "standard", {"UNLIT"}, &why) &&
              p.litOneSided.Load("standard", "standard", {"ONE_SIDED"}, &why) &&
              p.unlitOneSided.Load("standard", "standard", {"UNLIT", "ONE_SIDED"}, &why) &&
              p.litPrelit.Load("standard", "standard", {"ONE_SIDED", "PRELIT"}, &why) &&
              p.tunnel.Load("tunnel", "tunnel", {}, &why) && p.skyDome.Load("sky_dome", "sky_dome", {}, &why) &&
              p.dof.Load("fullscreen", "depth_of_field", {}, &why) && p.sprite.Load("sprite", "sprite", {}, &why) &&
              p.particle.Load("sprite", "sprite", {"SOFT_DISC"}, &why);
    if (!ok) {
        error = "renderer shaders: " + why;
        Debug::LogError(error);
        return resourcesOk_ = false;
    }
    // A missing font does not fail the renderer: the scene is still drawn and only the text is
    // left out.
    if (!font_.Load(&why)) Debug::LogError("UI font: " + why + " (text will not be drawn)");

    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &spriteVao_);
    glGenBuffers(1, &spriteVbo_);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    // The stride is in bytes but the offset is in floats: offset 3 becomes byte 12. The pointer is
    // recorded in the bound vertex array together with the buffer bound at that moment, so both
    // must be bound before the calls below.
    auto attrib = [](int index, int size, size_t stride, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, GLsizei(stride),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
    };
    attrib(0, 3, sizeof(SpriteVertex), 0);
    attrib(1, 4, sizeof(SpriteVertex), 3);
    attrib(2, 2, sizeof(SpriteVertex), 7);
    glGenVertexArrays(1, &uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindVertexArray(uiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    attrib(0, 2, sizeof(UiVertex), 0);
    attrib(1, 2, sizeof(UiVertex), 2);
    attrib(2, 4, sizeof(UiVertex), 4);
    attrib(3, 4, sizeof(UiVertex), 8);
    attrib(4, 1, sizeof(UiVertex), 12);
    glBindVertexArray(0);
    return resourcesOk_ = true;
}

void SceneRenderer::EnsureTargets(int w, int h) {
    // Kept until the size changes, also across frames that draw straight into the window, so
    // switching depth of field on and off at one size allocates nothing.
    if (w == width_ && h == height_ && sceneFbo_) return;
    width_ = w;
    height_ = h;
    if (!sceneFbo_) {
        glGenFramebuffers(1, &sceneFbo_);
        glGenFramebuffers(1, &fogFbo_);
        glGenTextures(1, &colorTex_);
        glGenTextures(1, &depthTex_);
    }
    // Acts on whatever texture is bound, not on its argument, so each call has to follow the
    // matching glBindTexture.
    auto setup = [](unsigned tex) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        (void)tex;
    };
    glBindTexture(GL_TEXTURE_2D, colorTex_);
    // The null pointer allocates storage without filling it. The texture keeps its name, and a
    // resize replaces its storage.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    setup(colorTex_);
    glBindTexture(GL_TEXTURE_2D, depthTex_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, w, h, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, nullptr);
    setup(depthTex_);
    // Overrides the linear filter set just before: blending the depths of a near and a far surface
    // would give a distance at which there is nothing.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depthTex_, 0);
    // The fog pass samples the depth texture, so it writes through a framebuffer without it.
    glBindFramebuffer(GL_FRAMEBUFFER, fogFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Order matters here: the light and the view matrix come before Gather(), which lights vertex
// colours with them, and the depth of field test comes after it because it reads the opaque list.
void SceneRenderer::Frame(const EffectSettings& effects) {
    stats = {};
    if (!EnsureResources()) return;
    time_ = Time::timeAsDouble;
    faceCulling_ = effects.faceCulling;
    skyDome_ = effects.skyDome;
    // At least one pixel each way, so a window of size zero gives no empty textures and no
    // division by zero.
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    frameWidth_ = w;
    frameHeight_ = h;
    Camera* camera = Camera::main();
    // The sweep itself runs every 120 frames, so an entry can outlive the limit: one last asked
    // for at frame 121 is 119 frames old at frame 240, stays, and goes at frame 360.
    if (Time::frameCount % LitColourCache::kForgetFrames == 0) litColours_.Forget(Time::frameCount);
    glDisable(GL_SCISSOR_TEST);
    // Only the full-screen passes read the scene back: without them the frame is drawn straight
    // into the window, which saves the copy at the end and the depth texture.
    const FogPassSettings& fog = effects.fog;
    // The fog drawn here and RenderSettings::fog exclude each other: while that setting is on,
    // neither the fog pass nor the forward fog runs.
    const bool fogOn = fog.enabled && !RenderSettings::fog.get();
    const bool forwardFog = fogOn && fog.path == FogPath::Forward;
    // Null is how Gather(), DrawOpaque() and DrawSky() are told that their shaders take no fog.
    const FogPassSettings* shaderFog = forwardFog ? &fog : nullptr;
    if (camera) {
        viewProj_ = camera->viewProjectionMatrix();
        light_ = SceneLight();
        Gather(*camera, shaderFog);
    }
    if (capture) {
        capture->draws.clear();
        capture->viewProj = viewProj_;
        const Color bg = camera ? camera->backgroundColor : Color::black;
        capture->clear[0] = bg.r, capture->clear[1] = bg.g, capture->clear[2] = bg.b;
    }
    // The settings are checked first because DepthOfFieldShows() may walk the opaque meshes. It
    // can turn the effect off for a frame in which no blur would be wide enough to see.
    const bool dof = camera && effects.depthOfField.enabled && DepthOfFieldShows(*camera, effects.depthOfField);
    if (beforeDrawing) beforeDrawing();
    // A render scale below 1 draws the 3-D view into a smaller target, stretched over the window.
    const float scale = std::clamp(QualitySettings::renderScale, 0.5f, 1.f);
    // With a scale of 0.75 a window of 1280 × 720 is drawn at 960 × 540. Rounding can also give
    // back the window's own size in a tiny window, and then nothing counts as scaled.
    const int sw = std::max(1, int(std::lround(w * scale))), sh = std::max(1, int(std::lround(h * scale)));
    const bool scaled = sw != w || sh != h;
    const bool offscreen = camera && (dof || (fogOn && !forwardFog) || scaled);
    stats.offscreen = offscreen;
    if (camera) {
        if (offscreen) EnsureTargets(sw, sh);
        glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? sceneFbo_ : 0);
        glViewport(0, 0, offscreen ? sw : w, offscreen ? sh : h);
        const Color bg = camera->backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, 1);
        // glClear obeys the write masks, so they are opened first. With depth writes still off the
        // old depths would survive and hide the new frame.
        glDepthMask(GL_TRUE);
        glStencilMask(0xff);
        glClearDepth(1.0);
        glClearStencil(0);
        // Stencil too: a whole depth-stencil clear is cheaper than one that keeps the stencil.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // The sky fills what the opaque objects left, the fog pass then needs their finished
        // depths, and transparent objects come last so that the fog pass does not cover them.
        DrawOpaque(*camera, shaderFog);
        DrawSky(*camera, shaderFog);
        glFlush();  // see DrawOpaque
        if (fogOn && !forwardFog) DrawFog(*camera, fog);
        DrawTransparent(*camera);
    }
    // A copy whose flag carries this frame's decision: the setting may be on while nothing would
    // blur, and Finish() would otherwise run the pass on targets that were not drawn.
    DepthOfFieldPassSettings shownDof = effects.depthOfField;
    shownDof.enabled = dof;
    Finish(camera, offscreen, shownDof);
    // Back to the full window, so the UI stays sharp at any render scale.
    glViewport(0, 0, w, h);
    DrawUi();
    glBindVertexArray(0);
    // The last of the frame goes to the rasterizer now: a frame shown late (see
    // GlRenderer::SetBeforeDrawing) is then finished while the next one is simulated.
    glFlush();
    // A capture request lasts for one frame; the caller sets the pointer again for another.
    capture = nullptr;
}

// Rebuilds both draw lists from scratch, keeping their memory. Each submesh becomes a draw of its
// own, while a trail or particle system becomes a single one. The viewProj_ and light_ of this
// frame must be set already.
void SceneRenderer::Gather(const Camera& cam, const FogPassSettings* forwardFog) {
    opaque_.clear();
    transparent_.clear();
    const Frustum frustum = Frustum::FromViewProjection(viewProj_);
    const Vector3 eye = cam.transform().position();
    for (Renderer* r : RenderSystem::Get().renderers()) {
        if (!r || !Visible(cam, *r)) continue;
        const auto& mats = r->sharedMaterials();
        const Renderer::Kind kind = r->kind();
        // The vertices of these are built at draw time. They skip the frustum test and always go
        // into the transparent list.
        const bool cpuBuilt = kind == Renderer::Kind::Trail || kind == Renderer::Kind::Particles;
        const Bounds b = r->bounds();
        if (!cpuBuilt && !frustum.IntersectsBox(b)) continue;
        // Measured to the centre of the whole renderer's box, so all submeshes of one renderer
        // share the same distance when sorted.
        const float dist = (b.center - eye).magnitude();
        if (cpuBuilt) {
            const Material* m = mats.empty() ? nullptr : mats[0];
            // Submesh -1 marks a draw for DrawSprites(), which picks its own program. The queue is
            // raised to at least 3000: a material at 2000 is drawn at 3000, one at 3100 stays
            // there.
            transparent_.push_back({r, m, -1, m ? std::max(m->renderQueue(), 3000) : 3000, dist, nullptr, 0, 0});
            continue;
        }
        const Mesh* mesh = DrawnMesh(*r);
        if (!mesh) continue;
        // Once for all its submeshes: the lit colours and each draw read it.
        const Matrix4x4 model = r->transform().localToWorldMatrix();
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            // With fewer materials than submeshes the last one is repeated: given two materials,
            // submesh 2 uses material 1. With none the pointer stays null and the defaults apply.
            const Material* m = s < int(mats.size()) ? mats[s] : (mats.empty() ? nullptr : mats.back());
            const int queue = m ? m->renderQueue() : RenderQueue::Geometry;
            const bool transparent = queue >= kTransparentFrom;
            const bool tunnel = IsTunnel(m), unlit = !tunnel && IsUnlit(m);
            // See-through surfaces show their far side through the near one: never culled.
            const int cull = faceCulling_ && m && !transparent && !tunnel ? int(m->cull()) : 0;
            const bool oneSided = cull == int(CullMode::Back);
            // Zero means the shader must light this draw, either because it does not qualify or
            // because its inputs have just changed. The program below has to match: the prelit one
            // goes with this vertex array only.
            const unsigned litVao = oneSided && !transparent && !tunnel && !unlit ? PrelitVao(*r, s, *mesh, m, model) : 0;
            GlProgram* prog = tunnel ? &programs_->tunnel
                              : unlit ? (oneSided ? &programs_->unlitOneSided : &programs_->unlit)
                              : litVao ? &programs_->litPrelit
                                       : (oneSided ? &programs_->litOneSided : &programs_->lit);
            // Opaque objects take the fog in their own shader. The tunnel's has none: a tunnel
            // material put in the opaque queue is drawn unfogged.
            if (forwardFog && !transparent && !tunnel)
                if (GlProgram* fogged = ForwardFogProgram(litVao ? 3 : unlit ? 1 : 0, *forwardFog,
                                                          FogPerVertex(*mesh, *r, *forwardFog), oneSided))
                    prog = fogged;
            (transparent ? transparent_ : opaque_).push_back({r, m, s, queue, dist, prog, 0, cull, litVao, model});
        }
    }
    // Opaque: by queue, then program and material to save state changes, then front to back.
    std::sort(opaque_.begin(), opaque_.end(), [](const Draw& a, const Draw& b) {
        // The queue comes first because it is a requested order; the keys after it only save work.
        // Comparing program and material pointers merely brings equal ones together, and which
        // group goes first does not matter.
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.program != b.program) return a.program < b.program;
        if (a.cull != b.cull) return a.cull < b.cull;
        if (a.material != b.material) return a.material < b.material;
        return a.distance < b.distance;
    });
    // Transparent: by queue, then sorting order, then back to front, then as gathered (a plain
    // sort with that last key: std::stable_sort would allocate a buffer every frame).
    for (size_t i = 0; i < transparent_.size(); ++i) transparent_[i].order = int(i);
    // The last key differs for every draw, so two objects at the same distance keep their order
    // and do not swap from frame to frame.
    std::sort(transparent_.begin(), transparent_.end(), [](const Draw& a, const Draw& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });
}

const Mesh* SceneRenderer::MeshOf(const Renderer& r) { return DrawnMesh(r); }

// Tells whether any blur would reach the smallest radius worth drawing. A false answer can save
// the offscreen target and the full-screen pass, so it is worth some work on the CPU.
bool SceneRenderer::DepthOfFieldShows(const Camera& cam, const DepthOfFieldPassSettings& dof) {
    const Transform& t = cam.transform();
    // Half the field of view in radians: 60 degrees gives tan 30° = 0.577, and at an aspect of
    // 16:9 a half width of about 1.03 per unit of depth.
    const float tanHalfHeight = std::tan(cam.projectionFieldOfView() * 0.5f * 3.14159265f / 180.f);
    const ViewVolume view{t.position(),   t.right(),       t.up(),           t.forward(), tanHalfHeight * cam.aspect(),
                          tanHalfHeight, cam.nearClipPlane, cam.farClipPlane};
    const float pixels = float(std::max(frameWidth_, frameHeight_));
    // The cheap answer first: when the far plane already blurs enough, no mesh has to be looked
    // at.
    if (DofRadiusPixels(dof, cam.farClipPlane, pixels) >= kDofMinRadiusPixels) return true;
    // Depth of field blurs by the depth buffer: past the focus the far plane (the sky) blurs most,
    // nearer than it the nearest opaque surface. Each mesh is looked at in parts (a single box
    // round a stretch of terrain would reach the camera), a part only when its box could be nearer
    // than the nearest found so far.
    float nearest = cam.farClipPlane;
    const Renderer* last = nullptr;
    for (const Draw& d : opaque_) {
        // Catches submeshes that sorting left side by side. A renderer that turns up again later
        // is merely tested a second time, which cannot change the minimum.
        if (d.renderer == last) continue;  // its other submeshes
        last = d.renderer;
        // The whole box is nowhere nearer than the nearest found, so none of its parts can improve
        // on it.
        if (NearestEyeDepth(d.renderer->bounds(), view) >= nearest) continue;
        const Mesh* mesh = MeshOf(*d.renderer);
        // The parts are in mesh space and depend on the mesh alone, so renderers sharing a mesh
        // share them, and moving an object does not rebuild them. A new mesh version does.
        auto [it, fresh] = meshBoxes_.try_emplace(mesh);
        if (fresh || it->second.version != mesh->version()) {
            it->second.version = mesh->version();
            it->second.parts = MeshParts(*mesh);
        }
        const Matrix4x4 toWorld = d.renderer->transform().localToWorldMatrix();
        for (const Bounds& part : it->second.parts) nearest = std::min(nearest, NearestEyeDepth(TransformBounds(part, toWorld), view));
        if (DofRadiusPixels(dof, nearest, pixels) >= kDofMinRadiusPixels) return true;
    }
    return false;
}

// Gives the view rays that the full-screen sky triangle interpolates between its corners, one per
// row, as directions from the camera in world space without its position.
Matrix4x4 SceneRenderer::FrustumRays(const Camera& cam) const {
    // Far-plane rays of the full-screen triangle's corners: top-left, far right, far bottom.
    auto c = cam.CalculateFrustumCorners(Rect{0, 0, 1, 1}, cam.farClipPlane);  // BL, TL, TR, BR
    const Matrix4x4 toWorld = cam.transform().localToWorldMatrix();
    Vector3 bl = toWorld.MultiplyVector(c[0]), tl = toWorld.MultiplyVector(c[1]), tr = toWorld.MultiplyVector(c[2]);
    Matrix4x4 m = Matrix4x4::identity;
    m.SetRow(0, {tl.x, tl.y, tl.z, 0});
    // The triangle is twice as wide and high as the screen, so its far corners lie two edges away:
    // from x = -1 at the left and 1 at the right, r1 gets -1 + 2 × 2 = 3, and halfway along that
    // side the ray is the top right corner's again.
    Vector3 r1 = tl + (tr - tl) * 2.f, r2 = tl + (bl - tl) * 2.f;
    m.SetRow(1, {r1.x, r1.y, r1.z, 0});
    m.SetRow(2, {r2.x, r2.y, r2.z, 0});
    return m;
}

// Loads the per-pixel sky at its first use, since frames that draw the dome do not need it. A
// failed load is logged once and gives null from then on.
GlProgram* SceneRenderer::PerPixelSky() {
    auto& [p, tried] = programs_->sky;
    if (!tried) {
        tried = true;
        std::string why;
        if (!p.Load("fullscreen", "sky", {"FAR_PLANE"}, &why)) Debug::LogError("sky shader: " + why);
    }
    return p.valid() ? &p : nullptr;
}

// Makes the dome for this exponent if the present one does not serve. False sends DrawSky() to the
// per-pixel shader.
bool SceneRenderer::EnsureSkyDome(float exponent) {
    if (!SkyDomeServes(exponent)) return false;
    if (domeVao_ && (SkyDomeCovers(exponent) || exponent == domeExponent_)) return domeIndices_ > 0;
    // Half a step of 8-bit colour between the sky's two most different colours.
    constexpr float kTolerance = 0.5f / 255;
    // Between two segments a ring's chord cuts inside the sphere, where directions lie a little
    // further from the horizon than the ring: with 16 segments that shifts the colour by under
    // one step at the steepest gradient, and each thin triangle more costs the rasterizer more
    // than the sky's pixels do.
    constexpr int kSegments = 16;
    dome_ = BuildSkyDome(SkyDomeRings(SkyDomeExponents(exponent), kTolerance), kSegments);
    const SkyDomeMesh& mesh = dome_;
    // Remembers which exponent the dome was built for, so that the next frame with the same one
    // returns early. The value -1 stands for an exponent that SkyDomeCovers() accepts and that
    // needs no such match.
    domeExponent_ = SkyDomeCovers(exponent) ? -1 : exponent;
    if (!domeVao_) {
        glGenVertexArrays(1, &domeVao_);
        glGenBuffers(1, &domeVbo_);
        glGenBuffers(1, &domeIbo_);
    }
    glBindVertexArray(domeVao_);
    glBindBuffer(GL_ARRAY_BUFFER, domeVbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.directions.size() * sizeof(float)), mesh.directions.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    // The index buffer binding belongs to the vertex array, so it has to be made while domeVao_ is
    // bound; DrawSky() then binds only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, domeIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(unsigned)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    domeIndices_ = int(mesh.indices.size());
    return domeIndices_ > 0;
}

// Draws the sky as a dome with colours per vertex where possible, else as a full-screen triangle
// shaded per pixel. Must come after DrawOpaque() in the same target, because it relies on the
// depths left there.
void SceneRenderer::DrawSky(const Camera& cam, const FogPassSettings* forwardFog) {
    const Material* sky = RenderSettings::skybox.get();
    if (!sky) return;  // the clear colour is the background
    const Color bg = cam.backgroundColor;
    // A property the material lacks falls back in steps: the top colour to the material's main
    // colour and then to the background, the bottom colour to the horizon's and then to the
    // background.
    auto get = [&](int id, Color fallback) { return sky->HasProperty(id) ? sky->GetColor(id) : fallback; };
    const float exponent = sky->HasProperty(ids().exponent) ? sky->GetFloat(ids().exponent) : 1.f;
    auto setColours = [&](GlProgram& p) {
        Uniform4(p, "_SkyTop", get(ids().top, get(Material::ColorId(), bg)));
        Uniform4(p, "_SkyHorizon", get(ids().horizon, bg));
        Uniform4(p, "_SkyBottom", get(ids().bottom, get(ids().horizon, bg)));
        p.Set("_Exponent", exponent);
    };
    // Drawn after the opaque objects at the far plane, so only the pixels they left are shaded.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is 1 and the sky lies at 1 as well, so a strict less-than test would
    // reject all of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    const bool fogsSky = forwardFog && !forwardFog->excludeSky;
    // EnsureSkyDome() stands last because it may build and upload a mesh, which is wasted when one
    // of the other conditions rules the dome out.
    if (skyDome_ && !fogsSky && !cam.orthographic && EnsureSkyDome(exponent)) {
        GlProgram& p = programs_->skyDome;
        p.Use();
        UniformMat(p, "uViewProj", viewProj_);
        Uniform3(p, "uCameraPos", cam.transform().position());
        // Any radius between the planes: the depth range puts every pixel on the far plane.
        p.Set("uRadius", (cam.nearClipPlane + cam.farClipPlane) * 0.5f);  // as the culling below
        setColours(p);
        glDepthRange(1, 1);
        glBindVertexArray(domeVao_);
        // Only the runs of columns some part of which the camera sees: the others would be
        // clipped away whole after their vertices were shaded.
        const Frustum frustum = Frustum::FromViewProjection(viewProj_);
        const Vector3 eye = cam.transform().position();
        const float radius = (cam.nearClipPlane + cam.farClipPlane) * 0.5f;
        domeCounts_.clear();
        domeOffsets_.clear();
        // Rows in groups: fine enough to drop what lies beside or behind the view, few enough tests.
        constexpr int kRowsPerTest = 4;
        const int rows = SkyDomeRows(dome_);
        int drawn = 0, runEnd = -1;
        for (int k = 0; k < dome_.segments; ++k) {
            // Ten rows are tested as groups of 4, 4 and 2; the last group is cut to what remains.
            for (int j = 0; j < rows; j += kRowsPerTest) {
                const int group = std::min(kRowsPerTest, rows - j);
                if (!SkyDomeRowsVisible(dome_, k, j, group, frustum, eye, radius)) continue;
                const int first = SkyDomeRowOffset(dome_, k, j), count = SkyDomeRowIndices(dome_, j, group);
                // Neighbouring groups that are both visible join into one range: after indices 96
                // to 119 runEnd is 120, so a group starting at 120 lengthens the last count
                // instead of adding an entry.
                if (first == runEnd) {
                    domeCounts_.back() += count;
                } else {
                    domeCounts_.push_back(count);
                    // GL wants the offset in bytes, passed as a pointer: index 120 becomes byte
                    // 480.
                    domeOffsets_.push_back(reinterpret_cast<const void*>(size_t(first) * sizeof(unsigned)));
                }
                runEnd = first + count;
                drawn += count;
            }
        }
        if (!domeCounts_.empty())
            glMultiDrawElements(GL_TRIANGLES, domeCounts_.data(), GL_UNSIGNED_INT, domeOffsets_.data(),
                                GLsizei(domeCounts_.size()));
        // Must be undone at once: with the range still at 1 to 1 everything drawn later would land
        // on the far plane.
        glDepthRange(0, 1);
        ++stats.drawCalls;
        stats.triangles += drawn / 3;
    } else {
        GlProgram* p = fogsSky ? ForwardFogProgram(2, *forwardFog, false) : PerPixelSky();
        // Without a program the clear colour stays as the sky.
        if (!p) return;
        p->Use();
        if (fogsSky) SetFogUniforms(*p, cam, *forwardFog);
        // The shader reads rows as mat4 columns: hand it the transpose so column i is ray i.
        UniformMat(*p, "_FrustumVectorsWS", FrustumRays(cam).transpose());
        setColours(*p);
        // Core GL needs a vertex array bound even for a draw that reads no vertex buffer; this one
        // has no attributes enabled.
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        ++stats.triangles;
    }
    if (capture) {
        const Color c = get(ids().horizon, bg);
        const float sky[3][9] = {{-1, -1, 0.99999f, c.r, c.g, c.b, 1, 0, 0},
                                 {3, -1, 0.99999f, c.r, c.g, c.b, 1, 0, 0},
                                 {-1, 3, 0.99999f, c.r, c.g, c.b, 1, 0, 0}};
        CaptureBatch(&sky[0][0], 3, 9, true, false, true);
    }
}

// Uniforms belong to a program, so this runs again whenever a draw loop switches to another one,
// after Use(). What it sets holds for all draws with that program in the loop.
void SceneRenderer::SetCameraUniforms(GlProgram& p, const Camera& cam, const FogPassSettings* fog) {
    UniformMat(p, "uViewProj", viewProj_);
    Uniform3(p, "uCameraPos", cam.transform().position());
    Uniform3(p, "uCameraForward", cam.transform().forward());
    if (fog) SetFogUniforms(p, cam, *fog);
    Uniform3(p, "uSunDirection", light_.sunDirection);
    Uniform3(p, "uSunColor", light_.sunColor);
    Uniform3(p, "uAmbientSky", light_.ambientSky);
    Uniform3(p, "uAmbientGround", light_.ambientGround);
    p.Set("uTime", float(time_));
}

// Takes the first directional light and ignores the others. Without one the sun is black, so the
// default direction adds nothing and only the ambient light remains.
VertexLight SceneRenderer::SceneLight() {
    Vector3 sunDir{0.3f, 0.8f, -0.5f};
    Color sun{0, 0, 0, 1};
    for (Light* l : RenderSystem::Get().lights()) {
        if (!l || l->type != LightType::Directional) continue;
        // A light's forward points the way its rays travel; the shader wants the direction towards
        // the light.
        sunDir = l->transform().forward() * -1.f;
        sun = l->finalColor();
        break;
    }
    const float k = RenderSettings::ambientIntensity.get();
    Color sky = RenderSettings::ambientSkyColor.get(), ground = RenderSettings::ambientGroundColor.get();
    // Flat ambient gives the sky and the ground the same colour, which makes the shader's blend
    // between them constant.
    if (RenderSettings::ambientMode.get() == AmbientMode::Flat) sky = ground = RenderSettings::ambientLight.get();
    return {sunDir.normalized(), {sun.r, sun.g, sun.b}, {sky.r * k, sky.g * k, sky.b * k}, {ground.r * k, ground.g * k, ground.b * k}};
}

// Collects what the draw's lit colours depend on and asks the cache for a vertex array holding
// them. Any input left out of LitInputs would leave old colours on screen after it changes.
unsigned SceneRenderer::PrelitVao(const Renderer& r, int submesh, const Mesh& mesh, const Material* m,
                                  const Matrix4x4& model) {
    const Ids& i = ids();
    if (PropFloat(m, r, i.boost, 0) != 0) return 0;  // the glow's rim light follows the camera
    // Fetched before its buffer name is read: this call may upload the mesh anew, and the inputs
    // must name the buffer that results.
    const GpuMesh& g = cache_.Mesh(mesh);
    LitInputs in;
    in.mesh = &mesh;
    in.version = mesh.version();
    in.vbo = g.vbo;
    // Takes the first three numbers of each column, so basis[3] to basis[5] are m[4] to m[6]. The
    // translation in m[12] to m[14] is left out, so an object that only slides along keeps its lit
    // colours.
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k) in.basis[c * 3 + k] = model.m[c * 4 + k];
    in.color = PropColor(m, r, i.color, Color::white);
    in.emission = PropColor(m, r, i.emission, Color{0, 0, 0, 0});
    in.light = light_;
    return litColours_.Vao(&r, submesh, mesh, g, in, Time::frameCount);
}

// Sets every property for every draw, also those the material lacks, because a uniform keeps its
// value: a skipped one would still hold that of the draw before.
void SceneRenderer::SetMaterialUniforms(GlProgram& p, const Material* m, const Renderer& r) {
    const Ids& i = ids();
    Uniform4(p, "_Color", PropColor(m, r, i.color, Color::white));
    Uniform4(p, "_EmissionColor", PropColor(m, r, i.emission, Color{0, 0, 0, 0}));
    p.Set("_BoostGlow", PropFloat(m, r, i.boost, 0));
    p.Set("_Fade", PropFloat(m, r, i.fade, 1));
    p.Set("_Start", PropFloat(m, r, i.start, 1));
    p.Set("_End", PropFloat(m, r, i.end, 0));
    p.SetInt("_IsDirectional", PropInt(m, r, i.directional, 0));
    p.SetInt("_ReverseDirection", PropInt(m, r, i.reverse, 0));
}

// Draws one submesh. The caller has already made `p` current and set its camera uniforms; front
// face, vertex array and the uniforms of this draw are set here.
void SceneRenderer::DrawMesh(const Draw& d, const Camera&, GlProgram& p) {
    const GpuMesh& g = cache_.Mesh(*MeshOf(*d.renderer));
    // An empty range, or a submesh the GPU copy does not have, draws nothing and is not counted.
    if (d.submesh >= int(g.submeshes.size()) || g.submeshes[d.submesh].count == 0) return;
    const Matrix4x4& model = d.model;
    if (d.cull || capture) {
        // A mirroring transform turns clockwise triangles anticlockwise on screen.
        const float* m = model.m;
        // The determinant of the upper 3 × 3 part is negative when the transform mirrors: a scale
        // of (-1, 1, 1) gives -1, one of (-1, -1, 1) gives 1 and needs no flip.
        const float det = m[0] * (m[5] * m[10] - m[6] * m[9]) - m[4] * (m[1] * m[10] - m[2] * m[9]) +
                          m[8] * (m[1] * m[6] - m[2] * m[5]);
        // Set for each culled draw in both directions, or the draw after a mirrored one would lose
        // its front faces.
        if (d.cull) glFrontFace(det < 0 ? GL_CCW : GL_CW);
        if (capture) CaptureMesh(d, model, det < 0);
    }
    UniformMat(p, "uModel", model);
    if (d.litVao) {
        ++stats.prelitDraws;
    } else {
        // The inverse transpose keeps normals at right angles to a stretched surface: a scale of
        // (2, 1, 1) multiplies the normal's x by 0.5. Prelit draws skip it because their colours
        // already contain the lighting.
        const Matrix4x4 n = model.inverse().transpose();
        const float n3[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
        p.SetMatrix3("uNormalMatrix", n3);
    }
    SetMaterialUniforms(p, d.material, *d.renderer);
    // The prelit array takes its positions and indices from the same GPU mesh, so the range below
    // fits both arrays.
    glBindVertexArray(d.litVao ? d.litVao : g.vao);
    const auto& range = g.submeshes[d.submesh];
    // The offset is in bytes: a range starting at index 300 begins at byte 1200.
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(range.first) * sizeof(unsigned)));
    ++stats.drawCalls;
    stats.triangles += range.count / 3;
}

// Draws the opaque list as Gather() sorted it, changing program and culling only where
// neighbouring draws differ.
void SceneRenderer::DrawOpaque(const Camera& cam, const FogPassSettings* fog) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);  // meshes wind clockwise seen from the front
    // Only materials of closed meshes ask for culling: procedural meshes are not all closed.
    int culling = -1;
    const GlProgram* current = nullptr;
    for (const Draw& d : opaque_) {
        // The sort keeps equal programs together within a queue, so this costs a few switches
        // rather than one per draw.
        if (d.program != current) {
            d.program->Use();
            SetCameraUniforms(*d.program, cam, fog);
            current = d.program;
        }
        // The starting value -1 equals no cull mode, so the first draw sets the state whatever was
        // left before.
        if (d.cull != culling) {
            culling = d.cull;
            if (culling == 0) glDisable(GL_CULL_FACE);
            else glEnable(GL_CULL_FACE), glCullFace(culling == int(CullMode::Front) ? GL_FRONT : GL_BACK);
        }
        DrawMesh(d, cam, *d.program);
        // A software rasterizer sorts the triangles into tiles on this thread and fills them on
        // its own threads only once the commands are flushed: handing over the first half of the
        // opaque draws (and after them the rest with the sky) lets those threads fill while this
        // one submits. Flushing before the UI as well measured slower: too little is left then.
        if (&d == &opaque_[opaque_.size() / 2]) glFlush();
    }
    // Transparent draws and the full-screen triangles set no culling of their own and rely on
    // finding it off.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CW);
}

void SceneRenderer::DrawTransparent(const Camera& cam) {
    glEnable(GL_DEPTH_TEST);
    // The depth test stays on, so opaque objects hide transparent ones, but these write no depth
    // and cannot cut holes into each other. Their order alone decides what lies on top.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour is blended by the source alpha, while the alpha already in the target is kept as it
    // is.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Transparent objects are drawn over the fog, never fogged themselves.
    const GlProgram* current = nullptr;
    for (const Draw& d : transparent_) {
        if (d.submesh < 0) {
            DrawSprites(d, cam);
            // DrawSprites() switches to a program of its own, so the next mesh has to bind its
            // program again even if it is the one used before.
            current = nullptr;
            continue;
        }
        if (d.program != current) {
            d.program->Use();
            SetCameraUniforms(*d.program, cam, nullptr);
            current = d.program;
        }
        DrawMesh(d, cam, *d.program);
    }
    // Opened again for later drawing and for the next depth clear, which the mask would otherwise
    // block.
    glDepthMask(GL_TRUE);
}

// Builds the triangles of one trail or particle system for this camera and streams them through a
// buffer shared by all such draws. The vertices are rebuilt each time because they face the eye.
void SceneRenderer::DrawSprites(const Draw& d, const Camera& cam) {
    sprites_.clear();
    const Vector3 eye = cam.transform().position();
    bool particles = false;
    if (d.renderer->kind() == Renderer::Kind::Trail) {
        BuildTrail(static_cast<const TrailRenderer&>(*d.renderer), eye);
    } else if (auto* ps = static_cast<const ParticleSystemRenderer&>(*d.renderer).system()) {
        particles = true;
        BuildParticles(*ps, eye, cam.transform().right(), cam.transform().up());
    }
    if (sprites_.empty()) return;
    GlProgram& p = particles ? programs_->particle : programs_->sprite;
    p.Use();
    UniformMat(p, "uViewProj", viewProj_);
    Uniform4(p, "_Color", PropColor(d.material, *d.renderer, ids().color, Color::white));
    if (d.material && d.material->shaderName().find("Additive") != std::string::npos)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glBindVertexArray(spriteVao_);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
    const size_t bytes = sprites_.size() * sizeof(SpriteVertex);
    // Grows at least twofold, so a slowly growing effect does not reallocate every frame: with
    // room for 1000 bytes a need of 1200 makes 2000. It never shrinks.
    if (bytes > spriteCapacity_) {
        spriteCapacity_ = std::max(bytes, spriteCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, spriteCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, sprites_.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(sprites_.size()));
    if (capture) CaptureBatch(&sprites_[0].x, sprites_.size(), sizeof(SpriteVertex) / sizeof(float), false, true, true);
    // Puts back the normal blending after an additive material, which the next transparent draw
    // counts on.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    ++stats.drawCalls;
    stats.triangles += int(sprites_.size() / 3);
}

// Turns the trail's points into a ribbon that faces the eye: each point gets a left and a right
// edge, and each pair of neighbouring points two triangles. Five points give 4 × 6 = 24 vertices.
void SceneRenderer::BuildTrail(const TrailRenderer& trail, const Vector3& eye) {
    trail.GetPositions(trailPoints_);
    const int n = int(trailPoints_.size());
    // One point has no direction, and n - 1 below would be zero.
    if (n < 2) return;
    auto push = [&](const Vector3& p, const Color& c, float u, float v) {
        sprites_.push_back({p.x, p.y, p.z, c.r, c.g, c.b, c.a, u, v});
    };
    // Index 0 is the oldest point (t = 1 at the tail), the last the head (t = 0).
    Vector3 prevL, prevR;
    Color prevC;
    float prevT = 0;
    for (int i = 0; i < n; ++i) {
        const Vector3& p = trailPoints_[i];
        // The direction runs from the previous point to the next, which smooths the bends. At the
        // two ends the point itself takes the place of the missing neighbour.
        Vector3 along = trailPoints_[std::min(i + 1, n - 1)] - trailPoints_[std::max(i - 1, 0)];
        Vector3 side = Vector3::Cross(along, eye - p).normalized();  // faces the camera
        // With five points t runs 1, 0.75, 0.5, 0.25, 0, and it picks the width, the colour and
        // the u coordinate.
        const float t = 1.f - float(i) / float(n - 1);
        const float half = trail.WidthAt(t) * 0.5f;
        const Color c = trail.ColorAt(t);
        Vector3 l = p - side * half, r = p + side * half;
        if (i > 0) {
            push(prevL, prevC, prevT, 0), push(prevR, prevC, prevT, 1), push(r, c, t, 1);
            push(prevL, prevC, prevT, 0), push(r, c, t, 1), push(l, c, t, 0);
        }
        prevL = l, prevR = r, prevC = c, prevT = t;
    }
}

// Makes a square of two triangles for each particle, spanned by the camera's right and up axes so
// that it faces the view.
void SceneRenderer::BuildParticles(const ParticleSystem& ps, const Vector3&, const Vector3& right, const Vector3& up) {
    const bool local = ps.main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = ps.transform().localToWorldMatrix();
    for (const Particle& pt : ps.particles()) {
        // Only the centre goes through the transform. The square's size and rotation are applied
        // in the camera's axes, so scaling the transform spreads local particles without enlarging
        // them.
        const Vector3 c = local ? toWorld.MultiplyPoint3x4(pt.position) : pt.position;
        const float a = pt.rotation * 3.14159265f / 180.f, h = pt.size * 0.5f;
        // The two axes turned by the particle's angle and cut to half its size: at 90 degrees rx
        // points along up and ry along minus right, and a size of 2 reaches 1 to each side of the
        // centre.
        const Vector3 rx = (right * std::cos(a) + up * std::sin(a)) * h;
        const Vector3 ry = (up * std::cos(a) - right * std::sin(a)) * h;
        const Color& k = pt.color;
        const Vector3 v[4] = {c - rx - ry, c + rx - ry, c + rx + ry, c - rx + ry};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int idx : {0, 1, 2, 0, 2, 3})
            sprites_.push_back({v[idx].x, v[idx].y, v[idx].z, k.r, k.g, k.b, k.a, uv[idx][0], uv[idx][1]});
    }
}

// Brings the scene to the window and leaves framebuffer 0 bound for the UI. It does so with the
// depth of field pass, with a plain copy, or not at all when the scene was drawn there already.
void SceneRenderer::Finish(const Camera* camera, bool offscreen, const DepthOfFieldPassSettings& dof) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frameWidth_, frameHeight_);
    // Nothing was drawn or cleared without a camera, so the window is made black under the UI
    // instead of keeping old contents.
    if (!camera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    if (!offscreen) return;  // already in the window
    // The pass reads the colour and depth textures and writes into the window, so it also does the
    // stretching and no copy follows.
    if (dof.enabled) {
        GlProgram& p = programs_->dof;
        p.Use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, colorTex_);
        p.SetInt("uColor", 0);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, depthTex_);
        p.SetInt("_CameraDepthTexture", 1);
        // Unit 0 is made active again, or a later glBindTexture would land on unit 1.
        glActiveTexture(GL_TEXTURE0);
        p.Set("_ZBufferParams", camera->nearClipPlane, camera->farClipPlane, 0, 0);
        p.Set("uDof", dof.focusDistance, std::max(dof.aperture, 0.1f), dof.focalLength, kDofMaxRadiusUv);
        p.Set("uDofScale", kDofCocGain, float(std::max(width_, height_)), kDofMinRadiusPixels);
        UniformMat(p, "_FrustumVectorsWS", Matrix4x4::identity);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
        ++stats.triangles;
        return;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool stretched = width_ != frameWidth_ || height_ != frameHeight_;
    // At equal sizes the nearest filter copies pixel for pixel; a smaller target is smoothed as it
    // is stretched.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, frameWidth_, frameHeight_, GL_COLOR_BUFFER_BIT,
                      stretched ? GL_LINEAR : GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Copies the draw from the mesh's CPU arrays into the capture, in mesh space with the model matrix
// beside it. All vertices go in even for one submesh, so that its indices still fit.
void SceneRenderer::CaptureMesh(const Draw& d, const Matrix4x4& model, bool mirrored) {
    const Mesh& mesh = *MeshOf(*d.renderer);
    ProbeCapture::Draw out;
    out.model = model;
    out.mirrored = mirrored;
    out.cull = d.cull;
    out.lit = d.program != &programs_->unlit && d.program != &programs_->unlitOneSided;
    out.blend = d.queue >= kTransparentFrom;
    out.depthWrite = !out.blend;
    const size_t n = mesh.vertices.size();
    out.vertices.reserve(n * 10);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& v = mesh.vertices[i];
        // Missing normals point up and missing colours are white, the same defaults that the lit
        // colours use.
        const Vector3 nrm = i < mesh.normals.size() ? mesh.normals[i] : Vector3{0, 1, 0};
        const Color c = i < mesh.colors.size() ? mesh.colors[i] : Color::white;
        out.vertices.insert(out.vertices.end(), {v.x, v.y, v.z, nrm.x, nrm.y, nrm.z, c.r, c.g, c.b, c.a});
    }
    for (int index : mesh.GetTriangles(d.submesh)) out.indices.push_back(unsigned(index));
    capture->draws.push_back(std::move(out));
}

// Adds a batch of unindexed triangles to the capture, rewriting each vertex as ten floats:
// position, normal, colour. These draws are unlit, so the normal is only a filler.
void SceneRenderer::CaptureBatch(const float* data, size_t vertices, size_t stride, bool screen, bool blend,
                                 bool depthTest) {
    ProbeCapture::Draw out;
    out.screen = screen;
    out.lit = false;
    out.blend = blend;
    out.depthTest = depthTest;
    out.depthWrite = false;
    out.vertices.reserve(vertices * 10);
    for (size_t i = 0; i < vertices; ++i) {
        const float* v = data + i * stride;
        // Sprite and sky vertices: position, colour; UI ones: pixels, uv, colour.
        if (stride == 12) {
            const float x = v[0] / float(frameWidth_) * 2 - 1, y = v[1] / float(frameHeight_) * 2 - 1;
            out.vertices.insert(out.vertices.end(), {x, y, 0, 0, 0, 1, v[4], v[5], v[6], v[7]});
        } else {
            // The texture coordinates after the colour are dropped, as the capture's vertices have
            // no place for them.
            out.vertices.insert(out.vertices.end(), {v[0], v[1], v[2], 0, 0, 1, v[3], v[4], v[5], v[6]});
        }
    }
    capture->draws.push_back(std::move(out));
}

}  // namespace engine
