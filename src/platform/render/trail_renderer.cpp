/*
 * Keeps a list of timed points and derives the trail's width, colour and bounds from it. Enabling
 * registers the trail with the RenderSystem, whose calls to Step first drop old points and then
 * sample the object's position. Points set by game code go into the same list, so they age and
 * vanish like sampled ones.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"

namespace engine {

TrailRenderer::~TrailRenderer() {
    // Unregisters here as well, so the system keeps no pointer to a destroyed trail; Find may
    // return null, and then there is nothing to leave.
    if (auto* rs = RenderSystem::Find()) rs->Unregister(this);
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    RenderSystem::Get().Register(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    if (auto* rs = RenderSystem::Find()) rs->Unregister(this);
}

float TrailRenderer::WidthAt(float t) const {
    // Only the straight blend clamps t; a curve receives it unchanged. From 1 to 0, t = 0.25 gives
    // 0.75 before the multiplier.
    const float w = widthCurve.length() == 0 ? startWidth + (endWidth - startWidth) * std::clamp(t, 0.0f, 1.0f)
                                       : widthCurve.Evaluate(t);
    return w * widthMultiplier;
}

Color TrailRenderer::ColorAt(float t) const {
    if (colorGradient) return colorGradient->Evaluate(t);
    return Color::Lerp(startColor, endColor, t);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero;
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) return;
    points_[static_cast<size_t>(index)].position = position;
}

int TrailRenderer::GetPositions(std::vector<Vector3>& out) const {
    out.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) out[i] = points_[i].position;
    return positionCount();
}

std::vector<Vector3> TrailRenderer::GetPositions() const {
    std::vector<Vector3> out;
    GetPositions(out);
    return out;
}

void TrailRenderer::SetPositions(const std::vector<Vector3>& positions) {
    // Points are matched by index. Going from 3 points to 5 positions, indices 0 to 2 keep their
    // birth and 3 and 4 are born now; a shorter list cuts off the newest points.
    const size_t kept = std::min(points_.size(), positions.size());
    points_.resize(positions.size(), Point{{0, 0, 0}, Time::timeAsDouble});
    for (size_t i = 0; i < positions.size(); ++i) {
        points_[i].position = positions[i];
        if (i >= kept) points_[i].birth = Time::timeAsDouble;
    }
    if (!points_.empty()) hadPoints_ = true;
}

void TrailRenderer::AddPosition(const Vector3& position) {
    points_.push_back({position, Time::timeAsDouble});
    hadPoints_ = true;
}

void TrailRenderer::AddPositions(const std::vector<Vector3>& positions) {
    for (const Vector3& p : positions) AddPosition(p);
}

// hadPoints_ stays set, so clearing an autodestruct trail that no longer emits destroys its object
// at the next Step.
void TrailRenderer::Clear() { points_.clear(); }

float TrailRenderer::GetPointAge(int index) const {
    if (index < 0 || index >= positionCount()) return 0;
    return static_cast<float>(Time::timeAsDouble - points_[static_cast<size_t>(index)].birth);
}

Bounds TrailRenderer::bounds() const {
    if (points_.empty()) return {transform().position(), {0, 0, 0}};
    // Starts at a real point, since a box begun at the origin would always include the origin.
    Bounds b{points_.front().position, {0, 0, 0}};
    float maxWidth = std::max(WidthAt(0), WidthAt(1));
    for (const Point& p : points_) b.Encapsulate(p.position);
    b.Expand(maxWidth);
    return b;
}

void TrailRenderer::Step(double now) {
    // Points are oldest first, but game code may rewrite them, so test every one.
    std::erase_if(points_, [&](const Point& p) { return now - p.birth > static_cast<double>(time); });
    if (emitting) {
        const Vector3 here = transform().position();
        // The empty test must come first, because back() needs an element. It also plants a new
        // point when an object at rest has seen its last one expire.
        if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
            points_.push_back({here, now});
        hadPoints_ = true;
    } else if (autodestruct && hadPoints_ && points_.empty()) {
        // Reset so that destruction is requested once, not on every further Step.
        hadPoints_ = false;
        Destroy(&gameObject());
    }
}

}  // namespace engine
