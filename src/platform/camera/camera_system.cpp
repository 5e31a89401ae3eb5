/*
 * Registers cameras and brains and drives them through one ordered step per frame. Virtual cameras
 * update first, then the brains choose among them and write their views, so a brain reads states
 * from the same frame. Membership is checked again before each call because callbacks can change
 * the lists midway.
 */
#include "platform/camera/camera_system.h"

#include <algorithm>

#include "platform/camera/camera_brain.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/time.h"

namespace engine {

namespace {
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    std::erase(list, item);
}
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    // Adding an item again keeps its old place, so the list order is that of first addition.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

CameraSystem::CameraSystem() {
    World::current().AddHook(World::Phase::Camera, [this] { Step(); });
}

CameraSystem& CameraSystem::Get() { return World::current().Service<CameraSystem>(); }
CameraSystem* CameraSystem::Find() {
    World* world = World::currentOrNull();
    return world ? world->FindService<CameraSystem>() : nullptr;
}

void CameraSystem::AddCamera(Camera* camera) { AddOnce(cameras_, camera); }
void CameraSystem::RemoveCamera(Camera* camera) { Erase(cameras_, camera); }

uint64_t CameraSystem::AddVirtualCamera(VirtualCamera* vcam) {
    AddOnce(vcams_, vcam);
    // The stamp rises even if the camera was already listed; the first one returned is 1.
    return ++lastActivation_;
}
void CameraSystem::RemoveVirtualCamera(VirtualCamera* vcam) { Erase(vcams_, vcam); }

VirtualCamera* CameraSystem::HighestPriorityCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : vcams_) {
        if (!v->isActiveAndEnabled()) continue;
        // With equal priorities of 10 and stamps 3 and 5, the camera stamped 5 wins whatever the
        // list order.
        if (!best || v->priority > best->priority ||
            (v->priority == best->priority && v->activationStamp() > best->activationStamp()))
            best = v;
    }
    return best;
}

void CameraSystem::AddBrain(CameraBrain* brain) { AddOnce(brains_, brain); }
void CameraSystem::RemoveBrain(CameraBrain* brain) { Erase(brains_, brain); }

void CameraSystem::Step() {
    const int frame = Time::frameCount;
    // Copies: a camera's update may enable or disable others.
    const std::vector<VirtualCamera*> vcams = vcams_;
    const std::vector<CameraBrain*> brains = brains_;
    auto updateAll = [&](float dt) {
        for (VirtualCamera* v : vcams)
            if (std::find(vcams_.begin(), vcams_.end(), v) != vcams_.end() && v->lastUpdateFrame() != frame)
                v->UpdateCameraState(dt);
    };
    for (CameraBrain* b : brains)
        if (std::find(brains_.begin(), brains_.end(), b) != brains_.end()) updateAll(b->deltaTime());
    // Without brains this is the only pass; with them it catches just the cameras not yet updated
    // this frame.
    updateAll(Time::deltaTime);
    for (CameraBrain* b : brains)
        if (std::find(brains_.begin(), brains_.end(), b) != brains_.end()) b->Step(b->deltaTime());
}

}  // namespace engine
