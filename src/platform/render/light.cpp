/*
 * Keeps a light registered with the render system while it is enabled, and unregisters it on
 * disable or destruction.
 */
#include "platform/render/light.h"

#include "platform/render/render_system.h"

namespace engine {

Light::~Light() {
    if (auto* rs = RenderSystem::Find()) rs->Unregister(this);
}
void Light::OnEnable() { RenderSystem::Get().Register(this); }
void Light::OnDisable() {
    if (auto* rs = RenderSystem::Find()) rs->Unregister(this);
}

}  // namespace engine
