#pragma once
// Built-in meshes (unit cube, quad, sphere, 10 × 10 plane) and objects that draw them.
#include <string>

namespace engine {

class GameObject;
class Mesh;
class Transform;

enum class PrimitiveType { Cube, Quad, Sphere, Plane };

// The World's shared mesh of that primitive, built on first use. Sizes follow the usual
// conventions: cube and sphere span 1 unit, the quad is 1 × 1 facing -z, the plane 10 × 10 facing up.
Mesh* PrimitiveMesh(PrimitiveType type);
// A new object with a MeshFilter of the primitive's mesh and a MeshRenderer with a "Standard"
// material (physics colliders are the caller's to add).
GameObject* CreatePrimitive(PrimitiveType type, std::string name = {}, Transform* parent = nullptr);

}  // namespace engine
