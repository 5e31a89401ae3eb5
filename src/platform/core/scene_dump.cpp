/*
 * Turns a scene's live object tree into JSON and writes it to a file. WriteSceneTree serialises
 * what SceneTreeJson builds, which in turn calls ObjectTreeJson for each root; that function
 * recurses through the transform children, passing its own path down as their prefix.
 */
#include "platform/core/scene_dump.h"

#include "platform/core/files.h"
#include "platform/core/game_object.h"

namespace engine {

namespace {
// Strips only a leading "engine::", so a type in a nested namespace keeps the rest of its
// qualification.
std::string ShortTypeName(const Object& o) {
    std::string name = o.TypeName();
    constexpr std::string_view kEngine = "engine::";
    if (name.starts_with(kEngine)) name.erase(0, kEngine.size());
    return name;
}
}  // namespace

nlohmann::json ObjectTreeJson(const GameObject& object, const std::string& parentPath) {
    // An empty parentPath marks the top of the tree: "Root" then passes "Root" down, and its child
    // becomes "Root/Child".
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    nlohmann::json components = nlohmann::json::array();
    components.push_back("Transform");
    // Transform was already added by hand to put it first, so it is skipped here to avoid listing
    // it twice.
    for (const Component* c : object.GetComponents<Component>())
        if (c != &object.transform()) components.push_back(ShortTypeName(*c));
    nlohmann::json children = nlohmann::json::array();
    for (const Transform* child : object.transform().children()) children.push_back(ObjectTreeJson(child->gameObject(), path));
    return {{"name", object.name},
            {"path", path},
            {"active", object.activeSelf()},
            {"activeInHierarchy", object.activeInHierarchy()},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}

nlohmann::json SceneTreeJson(Scene scene) {
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* root : scene.GetRootGameObjects()) objects.push_back(ObjectTreeJson(*root));
    return {{"scene", scene.IsValid() ? scene.name() : std::string()}, {"objects", std::move(objects)}};
}

bool WriteSceneTree(Scene scene, const std::string& file, std::string* error) {
    return Files::WriteAtomic(file, SceneTreeJson(scene).dump(1) + "\n", error);
}

}  // namespace engine
