#pragma once
// TrailRenderer: a ribbon through the recent positions of its object.
//
// While emitting, the trail appends the object's world position whenever it has moved at least
// minVertexDistance from the newest point (and once at the start); every point is removed once it
// is older than `time` seconds of scaled game time. Points are sampled at the start of the Render
// phase, after LateUpdate, so they reflect where the object ended the frame. Positions are world
// space, index 0 the oldest; game code may read and rewrite them (noise wobble, teleports).
//
// Width and colour along the trail use t from 0 at the head (newest) to 1 at the tail (oldest):
// width = widthMultiplier × (widthCurve if it has keys, else lerp(startWidth, endWidth, t));
// colour = colorGradient if set, else lerp(startColor, endColor, t); the material colour tints it.
#include <optional>
#include <vector>

#include "platform/math/animation_curve.h"
#include "platform/math/vector3.h"
#include "platform/render/gradient.h"
#include "platform/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    TrailRenderer() : Renderer(Kind::Trail) {}
    ~TrailRenderer() override;

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    // Destroys the object once the trail has had points, is not emitting and has none left.
    bool autodestruct = false;

    float widthMultiplier = 1.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    AnimationCurve widthCurve;  // used when it has keys
    Color startColor = Color::white;
    Color endColor = Color::white;
    std::optional<Gradient> colorGradient;

    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Out-of-range indices read as the zero vector and are ignored on write.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, const Vector3& position);
    // Fills `out` with the positions, oldest first, and returns their number.
    int GetPositions(std::vector<Vector3>& out) const;
    std::vector<Vector3> GetPositions() const;
    // Replaces the positions; points that existed keep their age, new ones are born now.
    void SetPositions(const std::vector<Vector3>& positions);
    // Appends a point born now.
    void AddPosition(const Vector3& position);
    void AddPositions(const std::vector<Vector3>& positions);
    void Clear();
    // Seconds since point `index` was added (0 out of range).
    float GetPointAge(int index) const;

    Bounds bounds() const override;

    void OnEnable() override;
    void OnDisable() override;

    // The frame step (called by the RenderSystem): age out, then sample the transform.
    void Step(double now);

private:
    struct Point {
        Vector3 position;
        double birth;
    };
    std::vector<Point> points_;
    bool hadPoints_ = false;
};

}  // namespace engine
