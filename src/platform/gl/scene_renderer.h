#pragma once
// SceneRenderer: the passes of one GlRenderer frame and the GL objects they keep between frames.
// Internal to engine_gl; GlRenderer is the public face.
#include <string>
#include <vector>

#include "platform/gl/font_atlas.h"
#include "platform/gl/frame_settings.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gpu_cache.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace engine {

class Camera;
class Material;
class Renderer;
class Transform;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    void Frame(const EffectSettings& effects);
    FrameStats stats;
    std::string error;

private:
    struct Programs;
    struct Draw {
        Renderer* renderer;
        const Material* material;
        int submesh;  // -1: trail or particles, built on the CPU
        int queue;
        float distance;
        unsigned program;
    };
    struct SpriteVertex {
        float x, y, z, r, g, b, a, u, v;
    };
    struct UiVertex {
        float x, y, u, v, r, g, b, a, kind, w, h, extra;
    };

    bool EnsureResources();
    void EnsureTargets(int width, int height);
    void Gather(const Camera& camera);
    void DrawSky(const Camera& camera);
    void DrawOpaque(const Camera& camera);
    void DrawFog(const Camera& camera, const FogPassSettings& fog);
    void DrawTransparent(const Camera& camera);
    void DrawMesh(const Draw& d, const Camera& camera, GlProgram& p);
    void DrawSprites(const Draw& d, const Camera& camera);
    void Finish(const Camera* camera, const DepthOfFieldPassSettings& dof);
    void DrawUi();
    void SetMaterialUniforms(GlProgram& p, const Material* m, const Renderer& r);
    void SetCameraUniforms(GlProgram& p, const Camera& camera);
    Matrix4x4 FrustumRays(const Camera& camera) const;
    void FlushUi();

    // Builds trail ribbons and particle quads into sprites_.
    void BuildTrail(const class TrailRenderer& trail, const Vector3& eye);
    void BuildParticles(const class ParticleSystem& ps, const Vector3& eye, const Vector3& camRight, const Vector3& camUp);
    // UI geometry.
    void WalkUi(const Transform& t);
    void AddImage(const class Image& image);
    void AddText(const class Text& text);
    void UiQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const struct Color& c,
                float kind, float w, float h, float extra);

    Programs* programs_ = nullptr;
    GpuCache cache_;
    FontAtlas font_;
    bool resourcesTried_ = false, resourcesOk_ = false;
    int width_ = 0, height_ = 0;
    unsigned sceneFbo_ = 0, fogFbo_ = 0, colorTex_ = 0, depthTex_ = 0;
    unsigned emptyVao_ = 0, spriteVao_ = 0, spriteVbo_ = 0, uiVao_ = 0, uiVbo_ = 0;
    size_t spriteCapacity_ = 0, uiCapacity_ = 0;

    std::vector<Draw> opaque_, transparent_;
    std::vector<SpriteVertex> sprites_;
    std::vector<UiVertex> ui_;
    unsigned uiTexture_ = 0;
    std::vector<class Canvas*> canvases_;
    std::vector<Vector3> trailPoints_;
    std::vector<float> lineWidths_;
    Matrix4x4 viewProj_ = Matrix4x4::identity;
    double time_ = 0;
};

// The shader programs of a frame (shared by the scene and UI passes).
struct SceneRenderer::Programs {
    GlProgram lit, unlit, tunnel, sky, dof, sprite, particle, ui;
    // [law 0..2][distance 0/1][exclude sky 0/1], built when first used.
    GlProgram fog[3][2][2];
    bool fogTried[3][2][2] = {};
};

}  // namespace engine
