// The stylized fog of SceneRenderer: the forward-fogged shader variants, when a mesh may take its
// fog at the vertices, the gradient as the shaders read it, and the full-screen fog pass.
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/gl/scene_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"

namespace engine {

namespace {
void Uniform4(GlProgram& p, const char* name, const Color& c) { p.Set(name, c.r, c.g, c.b, c.a); }
void UniformMat(GlProgram& p, const char* name, const Matrix4x4& m) { p.SetMatrix4(name, m.m); }
}  // namespace

// Returns the forward-fogged variant for these settings, built on first use, or nullptr if it did
// not build. Base picks the shader: 2 is the full-screen sky, the others the standard shader, with
// 1 adding UNLIT and 3 adding PRELIT.
GlProgram* SceneRenderer::ForwardFogProgram(int base, const FogPassSettings& fog, bool perVertex, bool oneSided) {
    const int law = fog.mode == 1 ? 0 : fog.mode == 2 ? 1 : 2;
    const int dist = fog.useWSDistance ? 1 : 0, ramp = RampOf(fog).linear ? 1 : 0;
    // Packs each choice into its own bits, with base in the lowest two, so base must stay within 0
    // to 3. Base 1 with law 2 and a linear ramp gives 1 + 8 + 32 = 41.
    const int key = base | law << 2 | dist << 4 | ramp << 5 | int(perVertex) << 6 | int(oneSided) << 7;
    auto& [p, tried] = programs_->forwardFog[key];
    if (!tried) {
        // Set before loading, so a variant that fails is logged once and not compiled again at
        // every request.
        tried = true;
        static const char* laws[3] = {"STYLIZEDFOG_LINEAR", "STYLIZEDFOG_EXP", "STYLIZEDFOG_EXP2"};
        std::vector<std::string> defines{"FORWARD_FOG", laws[law]};
        if (dist) defines.push_back("STYLIZEDFOG_DISTANCE");
        if (ramp) defines.push_back("FOG_RAMP");
        if (perVertex) defines.push_back("FOG_PER_VERTEX");
        if (base == 1) defines.push_back("UNLIT");
        if (base == 3) defines.push_back("PRELIT");
        if (oneSided || base == 3) defines.push_back("ONE_SIDED");
        if (base == 2) defines.push_back("FAR_PLANE");
        std::string why;
        const bool ok = base == 2 ? p.Load("fullscreen", "sky", defines, &why) : p.Load("standard", "standard", defines, &why);
        if (!ok) Debug::LogError("fog shader: " + why);
    }
    return p.valid() ? &p : nullptr;
}

bool SceneRenderer::FogPerVertex(const Mesh& mesh, const Renderer& renderer, const FogPassSettings& fog) {
    // Between two vertices the fog amount bends from a straight line by up to (edge × the fog's
    // rate)² / 4, and the colour blend adds as much again: edges under an eighth of the fog's
    // length keep that within two steps of 8-bit colour (far less on all but the nearest, longest
    // triangles). The distance mode and the spread bend more: always per pixel.
    if (fog.useWSDistance || fog.spread != 0) return false;
    // The distance over which the fog builds up: start 10 and end 90 give 80, a density of 0.02
    // gives 50. The floor on density avoids dividing by zero and caps the length at about a
    // million.
    const float length = fog.mode == 1 ? std::abs(fog.end - fog.start) : 1.f / std::max(fog.density, 1e-6f);
    auto [it, fresh] = meshEdges_.try_emplace(&mesh);
    MeshEdges& edges = it->second;
    // The longest edge is measured in mesh space and kept until the mesh version changes, so the
    // walk over all triangles is not repeated for each renderer or frame.
    if (fresh || edges.version != mesh.version()) {
        edges.version = mesh.version();
        float longest2 = 0;
        const auto& v = mesh.vertices;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const auto& tri = mesh.GetTriangles(s);
            for (size_t i = 0; i + 2 < tri.size(); i += 3) {
                const Vector3 &a = v[size_t(tri[i])], &b = v[size_t(tri[i + 1])], &c = v[size_t(tri[i + 2])];
                // Compares squared lengths, which leaves a single square root for the end. A mesh
                // without triangles keeps 0.
                longest2 = std::max({longest2, (b - a).sqrMagnitude(), (c - b).sqrMagnitude(), (a - c).sqrMagnitude()});
            }
        }
        edges.longest = std::sqrt(longest2);
    }
    const Vector3 scale = renderer.transform().lossyScale();
    // Applies the largest axis scale to the longest edge whichever way that edge points, which
    // errs towards per-pixel fog. An edge of 4 under scale (1, 3, 1) counts as 12, too long for a
    // fog length of 80, whose limit is 10.
    const float stretch = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return edges.longest * stretch <= length / 8.f;
}

// The reference is to a single cached ramp, which a later call with another gradient overwrites.
const FogRamp& SceneRenderer::RampOf(const FogPassSettings& fog) {
    const Texture2D* t = fog.gradientTexture;
    const uint64_t version = t ? t->version() : 0;
    // The version catches a texture edited in place under the same pointer. A null gradient counts
    // as version 0, and rampKnown_ makes the first call work the ramp out even then.
    if (!rampKnown_ || t != rampTexture_ || version != rampVersion_) {
        ramp_ = FogRampOf(t);
        rampTexture_ = t;
        rampVersion_ = version;
        rampKnown_ = true;
    }
    return ramp_;
}

// The program must have been chosen for the same fog settings, since its FOG_RAMP define and the
// branch here both follow RampOf.
void SceneRenderer::SetFogUniforms(GlProgram& p, const Camera& cam, const FogPassSettings& fog) {
    p.Set("_FogParams", fog.density, fog.start, fog.end, 0);
    p.Set("_Spread", fog.spread);
    Uniform4(p, "_FogColor", fog.tint);
    p.Set("uFogInvHeight", 1.f / float(frameHeight_));
    p.Set("uFar", cam.farClipPlane);
    const FogRamp& ramp = RampOf(fog);
    if (ramp.linear) {
        Uniform4(p, "_FogRampFrom", ramp.from);
        Uniform4(p, "_FogRampTo", ramp.to);
        p.Set("_FogRampScale", ramp.scale, ramp.offset);
        return;
    }
    // The gradient goes on unit 1 because DrawFog puts the depth texture on unit 0. Unit 0 is made
    // active again afterwards, so later binds do not replace the gradient.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, cache_.Texture(fog.gradientTexture));
    p.SetInt("_FogGradient", 1);
    glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::DrawFog(const Camera& cam, const FogPassSettings& fog) {
    const int law = fog.mode == 1 ? 0 : fog.mode == 2 ? 1 : 2;
    const int dist = fog.useWSDistance ? 1 : 0, sky = fog.excludeSky ? 1 : 0, ramp = RampOf(fog).linear ? 1 : 0;
    // The variant key again gives each choice its own bits: law 2 with the sky excluded and a
    // linear ramp is 2 + 8 + 16 = 26.
    auto& [p, tried] = programs_->fog[law | dist << 2 | sky << 3 | ramp << 4];
    if (!tried) {
        tried = true;
        static const char* laws[3] = {"STYLIZEDFOG_LINEAR", "STYLIZEDFOG_EXP", "STYLIZEDFOG_EXP2"};
        std::vector<std::string> defines{laws[law]};
        if (dist) defines.push_back("STYLIZEDFOG_DISTANCE");
        if (sky) defines.push_back("EXCLUDE_SKY");
        if (ramp) defines.push_back("FOG_RAMP");
        std::string why;
        if (!p.Load("fullscreen", "stylized_fog", defines, &why)) Debug::LogError("fog shader: " + why);
    }
    // Leaves before any GL state is touched, so a shader that failed to build just means a frame
    // without this pass.
    if (!p.valid()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, fogFbo_);
    p.Use();
    UniformMat(p, "_FrustumVectorsWS", FrustumRays(cam).transpose());
    SetFogUniforms(p, cam, fog);
    p.Set("_ZBufferParams", cam.nearClipPlane, cam.farClipPlane, 0, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, depthTex_);
    p.SetInt("_CameraDepthTexture", 0);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour is mixed by the shader's alpha, while the zero and one factors keep the target's own
    // alpha: a fog alpha of 0.25 gives a quarter fog and three quarters scene.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // No attributes are fed in, but a core profile still needs a vertex array bound to draw.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
    // Only the framebuffer binding is put back. Depth test and depth writes stay off and blending
    // stays on, so whatever draws next must set its own.
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo_);
}

}  // namespace engine
