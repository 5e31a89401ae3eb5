/*
 * Shares meshes by name within a World: the first Hold fills the mesh, later ones only raise its
 * count, and the Release that brings the count to zero empties it. The mesh is not destroyed here,
 * so a later Hold can refill it.
 */
#include "platform/render/held_meshes.h"

#include <unordered_map>

#include "platform/core/world.h"
#include "platform/render/mesh.h"

namespace engine {
namespace {

// The World's count of holders per held mesh.
class MeshHolds : public WorldService {
public:
    std::unordered_map<const Mesh*, int> holders;
};

}  // namespace

Mesh* MeshHolder::Hold(const std::string& name, const std::function<void(Mesh&)>& fill) {
    World& world = World::current();
    Mesh* mesh = world.assets().Find<Mesh>(name);
    if (!mesh) mesh = world.assets().Create<Mesh>(name);
    int& holders = world.Service<MeshHolds>().holders[mesh];
    // Later callers' fill is ignored while the mesh is held, so one name must stand for one
    // geometry.
    if (holders == 0) {
        mesh->Clear();
        fill(*mesh);
        mesh->MarkModified();
    }
    ++holders;
    held_.push_back(mesh);
    return mesh;
}

void MeshHolder::Release() {
    World* world = World::currentOrNull();
    auto* holds = world ? world->FindService<MeshHolds>() : nullptr;
    if (!holds) return;
    // A mesh this holder took twice is listed twice, so its count drops 2, 1, 0.
    for (Mesh* mesh : held_)
        if (auto it = holds->holders.find(mesh); it != holds->holders.end() && --it->second <= 0) {
            mesh->Clear();
            holds->holders.erase(it);
        }
    held_.clear();
}

int MeshHolders(const Mesh& mesh) {
    World* world = World::currentOrNull();
    auto* holds = world ? world->FindService<MeshHolds>() : nullptr;
    if (!holds) return 0;
    auto it = holds->holders.find(&mesh);
    return it == holds->holders.end() ? 0 : it->second;
}

}  // namespace engine
