#pragma once
// Camera: a view into the world — lens, clip planes and the world <-> viewport/screen conversions.
//
// Frames and units:
//  - camera space is the camera transform's local frame without scale: +z forward, +y up, +x right.
//    worldToCameraMatrix() maps world points there; projectionMatrix() maps camera space to GL clip
//    space (see Matrix4x4::Perspective).
//  - viewport: (0, 0) bottom-left to (1, 1) top-right; z is the distance in front of the camera
//    along its forward axis (negative behind it).
//  - screen: pixels of the whole window, origin bottom-left, Screen::width() x Screen::height().
#include <array>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector3.h"

namespace engine {

class Camera : public Behaviour {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units, when orthographic
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0};
    float depth = 0;        // cameras draw in increasing depth order
    int cullingMask = -1;   // bit per layer; all layers by default

    // The first enabled camera (in the order they were enabled) on an active object tagged
    // "MainCamera"; nullptr when there is none.
    static Camera* main();
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    // Width / height: the screen's unless SetAspect() fixed it.
    float aspect() const;
    void SetAspect(float widthOverHeight) { aspectOverride_ = widthOverHeight; }
    void ResetAspect() { aspectOverride_ = 0; }
    int pixelWidth() const;
    int pixelHeight() const;

    // Screens narrower than this width / height ratio widen the vertical view, so that the
    // horizontal view never gets narrower than it is at this ratio (0: off, the default). Wider
    // screens keep fieldOfView and simply see more at the sides.
    static float narrowestAspect;
    // The vertical view the projection uses: fieldOfView, widened on screens narrower than
    // narrowestAspect.
    float projectionFieldOfView() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // projectionMatrix() * worldToCameraMatrix().
    Matrix4x4 viewProjectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // The point at viewport (x, y) that lies z units in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays start on the near plane and go away from the camera through the given point.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3{screen.x, screen.y, 0}); }

    // The corners of `viewport` (a rectangle in viewport units) at distance z, in camera space,
    // in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> CalculateFrustumCorners(const Rect& viewport, float z) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    // Camera-space point at viewport (x, y) and distance z.
    Vector3 ViewportToCameraSpace(float x, float y, float z) const;
    float aspectOverride_ = 0;
};

}  // namespace engine
