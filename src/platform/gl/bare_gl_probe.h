#pragma once
// BareGlProbe: the geometry of one rendered frame, replayed with the least OpenGL that draws it.
//
// GlRenderer::CaptureNextFrame records every draw of a frame (meshes with their model matrix and
// culling, trail and particle batches, the sky, the UI batches) as plain triangle lists. The probe
// uploads them once and then draws them each frame as a hand-written program would: one buffer
// per draw, one lit-per-vertex or flat shader, a model matrix per draw and nothing else. Timing a
// probe frame beside a game frame shows what the engine costs over the GPU work itself.
#include <memory>
#include <vector>

#include "platform/math/matrix4x4.h"

namespace engine {

class GlProgram;

struct ProbeCapture {
    struct Draw {
        // Interleaved position (3), normal (3), colour (4) per vertex. `screen` draws give the
        // position in clip space already (sky, UI).
        std::vector<float> vertices;
        std::vector<unsigned> indices;  // empty: the vertices in threes
        Matrix4x4 model = Matrix4x4::identity;
        bool screen = false;
        bool lit = true;
        bool blend = false;
        bool depthTest = true;
        bool depthWrite = true;
        int cull = 0;  // 0 none, 1 front, 2 back faces
        bool mirrored = false;  // the model matrix flips the winding
    };
    std::vector<Draw> draws;
    Matrix4x4 viewProj = Matrix4x4::identity;
    float clear[4] = {0, 0, 0, 1};
    int triangles() const;
};

class BareGlProbe {
public:
    BareGlProbe();
    ~BareGlProbe();
    BareGlProbe(const BareGlProbe&) = delete;
    BareGlProbe& operator=(const BareGlProbe&) = delete;

    // Uploads the capture; false (with the reason) when its shaders do not build.
    bool Load(const ProbeCapture& capture, std::string* error);
    // Draws the whole frame into the current framebuffer at width × height.
    void Draw(int width, int height);
    int drawCalls() const { return static_cast<int>(draws_.size()); }
    int triangles() const { return triangles_; }

private:
    struct GpuDraw {
        unsigned vao = 0, vbo = 0, ibo = 0;
        int count = 0;
        bool indexed = false;
        const ProbeCapture::Draw* source = nullptr;
    };
    std::unique_ptr<GlProgram> lit_, flat_;
    ProbeCapture capture_;
    std::vector<GpuDraw> draws_;
    int triangles_ = 0;
};

}  // namespace engine
