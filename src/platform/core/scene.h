#pragma once
// Scene: a handle to a loaded scene. Cheap to copy; compare with ==.
#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

struct Scene {
    int handle = 0;  // 0: no scene

    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int buildIndex() const;  // -1 for scenes outside the build list (the persistent scene)
    std::vector<GameObject*> GetRootGameObjects() const;

    friend bool operator==(const Scene& a, const Scene& b) { return a.handle == b.handle; }
};

}  // namespace engine
