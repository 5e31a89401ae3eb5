#pragma once
// MeshHolder: meshes a scene makes for itself (a landscape, tunnels along a course), kept in
// memory only while a live object holds them.
//
// Mesh assets belong to the World for the whole run, so a mesh that only one level shows would
// otherwise keep its arrays after the level is left, and every level played would add its own.
// A held mesh is still an asset of the World, found by name: the same scene built again (a replay,
// the map shown again) gets the same mesh back instead of a copy. When the last holder of a mesh
// goes (with its scene) the mesh is emptied (Mesh::Clear); the next Hold fills it again.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace engine {

class Mesh;

class MeshHolder : public Behaviour {
public:
    ~MeshHolder() override { Release(); }

    // The mesh asset `name`, made and filled by `fill` when it is new or has been emptied, now
    // held by this holder until it is destroyed. Holding the same mesh twice counts twice.
    Mesh* Hold(const std::string& name, const std::function<void(Mesh&)>& fill);
    const std::vector<Mesh*>& held() const { return held_; }

    // Lets go of every mesh held; those nobody else holds are emptied. (Also when the holder goes
    // without having woken, as an object destroyed while inactive.)
    void OnDestroy() override { Release(); }

private:
    void Release();

    std::vector<Mesh*> held_;
};

// How many live holders hold `mesh` (0 for a mesh nobody holds).
int MeshHolders(const Mesh& mesh);

}  // namespace engine
