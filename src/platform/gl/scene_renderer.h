#pragma once
// SceneRenderer: the passes of one GlRenderer frame and the GL objects they keep between frames.
// Internal to engine_gl; GlRenderer is the public face.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gl/fog_gradient.h"
#include "platform/gl/font_atlas.h"
#include "platform/gl/frame_settings.h"
#include "platform/gl/gl_program.h"
#include "platform/gl/gpu_cache.h"
#include "platform/gl/lit_colour_cache.h"
#include "platform/gl/sky_dome.h"
#include "platform/math/geometry.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace engine {

class Camera;
class Mesh;
class Texture2D;
class Material;
class Renderer;
class Transform;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    void Frame(const EffectSettings& effects);
    // Builds the shaders now instead of at the first frame; false with the reason in `error`.
    bool Prepare();
    FrameStats stats;
    std::string error;
    // When set, the next frame's draws are recorded into it (then it is cleared).
    struct ProbeCapture* capture = nullptr;
    // See GlRenderer::SetBeforeDrawing.
    std::function<void()> beforeDrawing;

private:
    struct Programs;
    struct Draw {
        Renderer* renderer;
        const Material* material;
        int submesh;  // -1: trail or particles, built on the CPU
        int queue;
        float distance;
        GlProgram* program;
        int order;  // place in the gathered list, the last sorting key of transparent draws
        int cull;   // CullMode of the draw: 0 both faces, 1 front faces left out, 2 back faces
        unsigned litVao = 0;  // the mesh with its colours lit already (see LitColourCache), or 0
        Matrix4x4 model = Matrix4x4::identity;  // the renderer's, worked out once in Gather (meshes only)
    };
    struct SpriteVertex {
        float x, y, z, r, g, b, a, u, v;
    };
    struct UiVertex {
        float x, y, u, v, r, g, b, a, kind, w, h, extra;
        float ring;  // outline thickness in pixels of a ring shape (kind 7)
    };

    bool EnsureResources();
    void EnsureTargets(int width, int height);
    // `forwardFog`: the fog the opaque shaders apply (null: none).
    void Gather(const Camera& camera, const FogPassSettings* forwardFog);
    void DrawSky(const Camera& camera, const FogPassSettings* forwardFog);
    // The sky dome for `exponent`, built (again) when the one there does not serve it; false when
    // it cannot be drawn.
    bool EnsureSkyDome(float exponent);
    // The per-pixel gradient sky (built when first needed); null when it does not build.
    GlProgram* PerPixelSky();
    // `fog`: the fog the opaque shaders apply (null: none).
    void DrawOpaque(const Camera& camera, const FogPassSettings* fog);
    void DrawFog(const Camera& camera, const FogPassSettings& fog);
    void SetFogUniforms(GlProgram& p, const Camera& camera, const FogPassSettings& fog);
    // The forward-fogged variant of lit (0), unlit (1) or sky (2) for `fog`, built when first used;
    // `perVertex`: the fog worked out at the vertices (see FogPerVertex).
    // `oneSided`: lit for front faces only (meshes drawn with their back faces culled).
    // `base`: 0 lit, 1 unlit, 2 the sky, 3 lit already (PRELIT, one-sided).
    GlProgram* ForwardFogProgram(int base, const FogPassSettings& fog, bool perVertex, bool oneSided = false);
    // The scene's sun and ambient as the lit shader takes them.
    static VertexLight SceneLight();
    // The vertex array of `renderer`'s submesh with its colours lit already, or 0 when it is lit in
    // the shader this frame (see LitColourCache). Only for lit one-sided opaque draws.
    unsigned PrelitVao(const Renderer& renderer, int submesh, const Mesh& mesh, const Material* material,
                       const Matrix4x4& model);
    // Whether `mesh` drawn by `renderer` is fine enough for `fog` to be worked out at its vertices
    // and interpolated, no pixel off by more than about two steps of 8-bit colour.
    bool FogPerVertex(const Mesh& mesh, const Renderer& renderer, const FogPassSettings& fog);
    // The gradient of `fog` as the shaders read it (cached until the texture changes).
    const FogRamp& RampOf(const FogPassSettings& fog);
    // Whether depth of field would blur any pixel of this frame by a visible amount, from the
    // nearest opaque object that can be on screen.
    bool DepthOfFieldShows(const Camera& camera, const DepthOfFieldPassSettings& dof);
    void DrawTransparent(const Camera& camera);
    void DrawMesh(const Draw& d, const Camera& camera, GlProgram& p);
    void DrawSprites(const Draw& d, const Camera& camera);
    void Finish(const Camera* camera, bool offscreen, const DepthOfFieldPassSettings& dof);
    void DrawUi();
    void SetMaterialUniforms(GlProgram& p, const Material* m, const Renderer& r);
    void SetCameraUniforms(GlProgram& p, const Camera& camera, const FogPassSettings* fog);
    Matrix4x4 FrustumRays(const Camera& camera) const;
    void FlushUi();
    // Starts a new UI batch unless the open one already draws `kind` (and reads `texture`, when
    // the kind reads one: 0 for shapes).
    void UiBatch(int kind, unsigned texture = 0);
    // Records a draw of the frame into `capture` (see BareGlProbe).
    void CaptureMesh(const Draw& d, const Matrix4x4& model, bool mirrored);
    void CaptureBatch(const float* data, size_t vertices, size_t stride, bool screen, bool blend, bool depthTest);

    // Builds trail ribbons and particle quads into sprites_.
    void BuildTrail(const class TrailRenderer& trail, const Vector3& eye);
    void BuildParticles(const class ParticleSystem& ps, const Vector3& eye, const Vector3& camRight, const Vector3& camUp);
    // UI geometry.
    // `alpha`: the canvas groups' product above and at `t`; `canvas`: the nearest canvas above.
    void WalkUi(const Transform& t, float alpha, const class Canvas& canvas);
    void AddImage(const class Image& image, float groupAlpha, const class Canvas& canvas);
    void AddText(const class Text& text, float groupAlpha, const class Canvas& canvas);
    // The keyboard focus ring around a control's rect.
    void AddFocusRing(const class Selectable& control);
    void UiQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const struct Color& c,
                float kind, float w, float h, float extra);

    Programs* programs_ = nullptr;
    GpuCache cache_;
    LitColourCache litColours_;
    VertexLight light_;  // this frame's
    FontAtlas font_;
    bool resourcesTried_ = false, resourcesOk_ = false;
    int width_ = 0, height_ = 0;  // of the offscreen targets
    bool faceCulling_ = true;
    bool skyDome_ = true;
    int frameWidth_ = 1, frameHeight_ = 1;
    const Texture2D* rampTexture_ = nullptr;
    uint64_t rampVersion_ = 0;
    bool rampKnown_ = false;
    FogRamp ramp_;
    struct MeshEdges {
        uint64_t version = 0;
        float longest = 0;  // the longest triangle edge, in the mesh's units
    };
    std::unordered_map<const Mesh*, MeshEdges> meshEdges_;
    struct MeshBoxes {
        uint64_t version = 0;
        std::vector<Bounds> parts;  // MeshParts, in mesh space
    };
    std::unordered_map<const Mesh*, MeshBoxes> meshBoxes_;
    // The mesh a draw shows (null for trails and particles).
    static const Mesh* MeshOf(const Renderer& renderer);
    unsigned sceneFbo_ = 0, fogFbo_ = 0, colorTex_ = 0, depthTex_ = 0;
    unsigned emptyVao_ = 0, spriteVao_ = 0, spriteVbo_ = 0, uiVao_ = 0, uiVbo_ = 0;
    unsigned domeVao_ = 0, domeVbo_ = 0, domeIbo_ = 0;
    int domeIndices_ = 0;
    SkyDomeMesh dome_;  // kept to leave out the columns the camera does not see
    std::vector<int> domeCounts_;  // the ranges of one frame's dome draw
    std::vector<const void*> domeOffsets_;
    float domeExponent_ = -1;  // the exponent outside the usual range the dome was built for, if any
    size_t spriteCapacity_ = 0, uiCapacity_ = 0;

    std::vector<Draw> opaque_, transparent_;
    std::vector<SpriteVertex> sprites_;
    std::vector<UiVertex> ui_;
    unsigned uiTexture_ = 0;
    int uiKind_ = 0;                                 // the shape kind of the open UI batch
    const GlProgram* uiProgram_ = nullptr;           // the UI program in use this frame
    const class GameObject* focusObject_ = nullptr;  // the control the focus ring goes around, this frame
    std::vector<Vector3> trailPoints_;
    std::vector<float> lineWidths_;
    Matrix4x4 viewProj_ = Matrix4x4::identity;
    double time_ = 0;
};

// The shader programs of a frame (shared by the scene and UI passes).
struct SceneRenderer::Programs {
    static constexpr int kUiKinds = 8;  // the shape kinds of ui.frag
    struct Variant {
        GlProgram program;
        bool tried = false;
    };
    GlProgram lit, unlit, tunnel, skyDome, dof, sprite, particle;
    Variant sky;  // the per-pixel gradient sky, where the dome does not serve
    // By shape kind, each built when first drawn (most screens show only a few kinds).
    std::array<Variant, kUiKinds> ui;
    GlProgram litOneSided, unlitOneSided;  // for back-face culled meshes
    GlProgram litPrelit;                    // one-sided, its colours lit already (LitColourCache)
    // Variants built when first used, by a key of their keywords: the full-screen fog and the
    // forward-fogged lit, unlit and sky shaders.
    std::unordered_map<int, Variant> fog, forwardFog;
};

}  // namespace engine
