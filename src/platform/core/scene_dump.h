#pragma once
// The object tree of a scene as JSON, for people who want to see what a scene holds:
//   {"scene": "<name>", "objects": [<object>, …]}   the root objects, in creation order
//   <object> = {"name": …, "path": "Root/Child/…", "active": <activeSelf>,
//               "activeInHierarchy": …, "components": ["Transform", "MeshRenderer", …],
//               "children": [<object>, …]}
// Component names are the C++ type names, engine types without their "engine::" namespace.
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/scene.h"

namespace engine {

class GameObject;

nlohmann::json SceneTreeJson(Scene scene);
nlohmann::json ObjectTreeJson(const GameObject& object, const std::string& parentPath = {});

// Writes SceneTreeJson(scene), indented, to `file` (replaced atomically); false with the reason.
bool WriteSceneTree(Scene scene, const std::string& file, std::string* error = nullptr);

}  // namespace engine
