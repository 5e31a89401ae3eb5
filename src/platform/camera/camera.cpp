/*
 * Registers cameras with the CameraSystem while they are enabled, and converts points between
 * world, camera, viewport and screen space. World points pass through the inverse camera pose and
 * then the projection matrix. The way back goes through ViewportToCameraSpace, which undoes the
 * projection by trigonometry instead of inverting the matrix, so the two must change together.
 * Nothing is cached: each conversion reads the transform, lens and screen size afresh.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera_system.h"
#include "platform/core/screen.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

namespace engine {

Camera* Camera::main() {
    // Find, not Get, so asking for the main camera without a World or system yields nullptr.
    CameraSystem* system = CameraSystem::Find();
    if (!system) return nullptr;
    for (Camera* c : system->cameras())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (CameraSystem* system = CameraSystem::Find())
        for (Camera* c : system->cameras())
            if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::OnEnable() { CameraSystem::Get().AddCamera(this); }
void Camera::OnDisable() {
    if (CameraSystem* system = CameraSystem::Find()) system->RemoveCamera(this);
}
Camera::~Camera() {
    // With the system already gone there is no list left to clean, hence the null check.
    if (CameraSystem* system = CameraSystem::Find()) system->RemoveCamera(this);
}

float Camera::aspect() const {
    // A zero or negative override counts as unset. A window without height gives 1 instead of a
    // division by zero.
    if (aspectOverride_ > 0) return aspectOverride_;
    const int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}
int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::narrowestAspect = 0;

float Camera::projectionFieldOfView() const {
    const float a = aspect();
    if (orthographic || narrowestAspect <= 0 || a <= 0 || a >= narrowestAspect) return fieldOfView;
    // Half the view's width at unit depth is tan(fov / 2) * aspect; this keeps it at its
    // narrowestAspect value. With fieldOfView 60, narrowestAspect 1.5 and aspect 0.75, tanHalf
    // doubles from 0.577 to 1.155, giving about 98 degrees.
    const float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * narrowestAspect / a;
    // The cap stays short of 180 degrees, where the tangent of the half angle blows up.
    return std::min(179.f, 2 * std::atan(tanHalf) * Mathf::Rad2Deg);
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Matrix4x4::Perspective(projectionFieldOfView(), aspect(), nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform& t = transform();
    // Unit scale keeps a scaled object from stretching the view and keeps camera-space z in world
    // units.
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one);
}
Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }
Matrix4x4 Camera::viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 c = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4{c.x, c.y, c.z, 1};
    // Orthographic clip w is 1; a perspective point on the camera plane has no projection.
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    // Clip -1..1 becomes 0..1, so 0.5 maps to 0.75. z is the camera-space depth, not clip depth,
    // which ViewportToWorldPoint needs to get back. Points behind the camera still get an x and y,
    // so callers must check the sign of z.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, c.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToCameraSpace(float x, float y, float z) const {
    const float nx = x * 2 - 1, ny = y * 2 - 1;
    if (orthographic) return {nx * orthographicSize * aspect(), ny * orthographicSize, z};
    // Must be the widened angle the projection uses, not fieldOfView, or picking would miss on
    // narrow screens. At z 10, 60 degrees and aspect 2, the middle of the right edge lies at x =
    // 11.5, y = 0.
    const float tanHalf = std::tan(projectionFieldOfView() * Mathf::Deg2Rad * 0.5f);
    return {nx * z * tanHalf * aspect(), ny * z * tanHalf, z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraSpace(viewport.x, viewport.y, viewport.z));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    // A window without size counts as one pixel, which avoids dividing by zero.
    const float w = static_cast<float>(pixelWidth() > 0 ? pixelWidth() : 1);
    const float h = static_cast<float>(pixelHeight() > 0 ? pixelHeight() : 1);
    return {screen.x / w, screen.y / h, screen.z};
}
Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}
Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const Vector3 nearPoint = toWorld.MultiplyPoint3x4(ViewportToCameraSpace(viewport.x, viewport.y, nearClipPlane));
    // Orthographic rays are all parallel to the forward axis; only their origins differ.
    if (orthographic) return Ray(nearPoint, toWorld.MultiplyVector(Vector3::forward));
    // The direction runs from the eye through the near point, so nearClipPlane must not be 0,
    // which would make the two coincide.
    return Ray(nearPoint, nearPoint - toWorld.GetPosition());
}
Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::array<Vector3, 4> Camera::CalculateFrustumCorners(const Rect& viewport, float z) const {
    return {ViewportToCameraSpace(viewport.xMin(), viewport.yMin(), z),
            ViewportToCameraSpace(viewport.xMin(), viewport.yMax(), z),
            ViewportToCameraSpace(viewport.xMax(), viewport.yMax(), z),
            ViewportToCameraSpace(viewport.xMax(), viewport.yMin(), z)};
}

}  // namespace engine
