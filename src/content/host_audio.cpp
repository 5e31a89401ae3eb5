// The audio area's managers on the persistent host. They join here as that area is built.
#include "content/host.h"

namespace content {

void AddAudioManagers(engine::GameObject&) {}

}  // namespace content

namespace content {
void RegisterAudioContent() {}
}  // namespace content
