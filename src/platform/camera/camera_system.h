#pragma once
// CameraSystem: the World service behind cameras, virtual cameras and brains.
//
// It keeps the lists of enabled cameras, virtual cameras and brains, and runs the camera step of
// every frame (World::Phase::Camera, after LateUpdate): every enabled virtual camera updates once
// (with the frame time of the first enabled brain — scaled unless it ignores the time scale — or
// scaled time when there is no brain), then each brain picks, blends and writes its camera.
#include <cstdint>
#include <vector>

#include "platform/core/world.h"

namespace engine {

class Camera;
class VirtualCamera;
class CameraBrain;

class CameraSystem : public WorldService {
public:
    CameraSystem();

    static CameraSystem& Get();
    // The current World's system, or nullptr when it has none (or there is no World).
    static CameraSystem* Find();

    // The lists hold raw pointers: each component adds itself in OnEnable and removes itself in
    // OnDisable and in its destructor, so none dangles.
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    const std::vector<Camera*>& cameras() const { return cameras_; }

    // Returns the activation stamp: higher means enabled more recently.
    uint64_t AddVirtualCamera(VirtualCamera* vcam);
    void RemoveVirtualCamera(VirtualCamera* vcam);
    const std::vector<VirtualCamera*>& virtualCameras() const { return vcams_; }
    // The live candidate a brain shows: the highest priority among enabled virtual cameras on
    // active objects, the most recently enabled winning a tie; nullptr when there is none.
    VirtualCamera* HighestPriorityCamera() const;

    void AddBrain(CameraBrain* brain);
    void RemoveBrain(CameraBrain* brain);
    const std::vector<CameraBrain*>& brains() const { return brains_; }

    // The camera step of one frame (the Phase::Camera hook calls it).
    void Step();

private:
    std::vector<Camera*> cameras_;
    std::vector<VirtualCamera*> vcams_;
    std::vector<CameraBrain*> brains_;
    uint64_t lastActivation_ = 0;
};

}  // namespace engine
