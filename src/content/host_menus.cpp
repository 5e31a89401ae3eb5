// The menus area's managers on the persistent host. They join here as that area is built.
#include "content/host.h"

namespace content {

void AddMenuManagers(engine::GameObject&) {}

}  // namespace content
