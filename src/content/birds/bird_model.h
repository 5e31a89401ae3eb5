#pragma once
// Procedural low-poly birds: a tree of flat-shaded meshes (body, head, beak, tail and jointed
// wings) coloured from a bird kind, in the shape of the kind's model ("songbird", "finch", "owl",
// "swift", "raptor", "parrot", "toucan", "hummingbird"; an unknown name draws a songbird).
//
// The tree, with the names BirdPoser and the game look for (z forward, y up, about one unit long):
//   BirdModel                 BirdPoser; the root the rolls turn
//     Body                    body mesh
//       Head                  head mesh
//         Beak                beak mesh
//       Tail                  tail mesh
//       Wing_L / Wing_R       shoulder joints with the inner wing meshes
//         WingTip_L / _R      elbow joints with the outer wing meshes
//           Tip_L / Tip_R     empty points at the wingtips (where wingtip contrails go)
//       Feet                  feet mesh, shown while perched
#include <string>

class BirdData;

namespace engine {
class GameObject;
class Mesh;
class Transform;
}  // namespace engine

namespace content::birds {

// Builds the model of `kind` under `parent` (may be null: a root object). The model's BirdPoser
// finds the Animator on its own object or a parent before its first frame.
engine::GameObject* BuildBirdModel(engine::Transform* parent, const BirdData& kind);

// Triangles drawn by every mesh in the model below `root`.
int CountTriangles(const engine::Transform& root);

}  // namespace content::birds
