#pragma once
// ParticleSystemRenderer: draws the particles of the ParticleSystem on the same object, as
// camera-facing quads or as a mesh per particle, and says which per-particle data streams the
// shader receives (Custom1 carries a system's first custom data stream).
#include <vector>

#include "platform/core/ref.h"
#include "platform/render/renderer.h"

namespace engine {

class Mesh;
class ParticleSystem;

enum class ParticleSystemRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard, Mesh };

enum class ParticleSystemVertexStream { Position, Normal, Color, UV, Center, SizeXYZ, Rotation, Velocity,
                                        AgePercent, Custom1XYZW, Custom2XYZW };

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() : Renderer(Kind::Particles) {}
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    Mesh* mesh = nullptr;  // for Mesh mode
    float lengthScale = 2.0f;  // Stretch mode
    float minParticleSize = 0.0f;
    float maxParticleSize = 0.5f;  // fraction of the screen

    // Position, Normal, Color and UV by default.
    const std::vector<ParticleSystemVertexStream>& activeVertexStreams() const { return streams_; }
    void SetActiveVertexStreams(std::vector<ParticleSystemVertexStream> streams) { streams_ = std::move(streams); }
    void EnableVertexStream(ParticleSystemVertexStream stream);
    void DisableVertexStream(ParticleSystemVertexStream stream);
    bool IsVertexStreamEnabled(ParticleSystemVertexStream stream) const;

    // Around the live particles of the system (in world space), a zero box at the object without.
    Bounds bounds() const override;
    // The ParticleSystem on the same object (looked up once, then kept while it lives), or nullptr.
    ParticleSystem* system() const;

private:
    mutable Ref<ParticleSystem> system_;
    std::vector<ParticleSystemVertexStream> streams_{ParticleSystemVertexStream::Position, ParticleSystemVertexStream::Normal,
                                                     ParticleSystemVertexStream::Color, ParticleSystemVertexStream::UV};
};

}  // namespace engine
