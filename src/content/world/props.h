#pragma once
// The props a level places along its course, each a small object tree built at its parent's
// origin (parent may be null: a root object). They carry renderers and colliders only, no game
// logic: the chase and hazard code adds its own components to the returned root.
#include <cstdint>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::world {

// A smoke boost ring, 3.2 m in radius, standing in the local xy plane (fly through along +z),
// with a trigger sphere filling its opening.
engine::GameObject* BuildRing(engine::Transform* parent);
// A rounded rock about `size` metres across, its centre at the origin, with a solid sphere collider.
engine::GameObject* BuildBoulder(engine::Transform* parent, float size, uint64_t seed);
// A fallen log `length` metres long along local x, centred, with a solid capsule collider.
engine::GameObject* BuildLog(engine::Transform* parent, float length = 6, uint64_t seed = 1);
// A leafy bush about `size` metres across standing on the origin, with a trigger sphere.
engine::GameObject* BuildBush(engine::Transform* parent, float size = 2.5f, uint64_t seed = 1);
// Two striped posts standing on the origin `width` apart (along x) and a checkered banner across
// their tops; a trigger box fills the opening.
engine::GameObject* BuildCheckpointGate(engine::Transform* parent, float width = 14, float height = 11);
// A soft, slowly billowing puff of smoke: a looping particle system of round grey-white sprites.
engine::GameObject* BuildSmokePuff(engine::Transform* parent, uint64_t seed = 1);
// A cloud of flattened, see-through white lumps, about 25 m long (no collider).
engine::GameObject* BuildCloud(engine::Transform* parent, uint64_t seed);

}  // namespace content::world
