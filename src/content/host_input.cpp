// The input area's managers on the persistent host. They join here as that area is built.
#include "content/host.h"

namespace content {

void AddInputManagers(engine::GameObject&) {}

}  // namespace content
