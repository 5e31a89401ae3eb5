#pragma once
// A whole animated bird: the object that carries the Animator (bird controller), the animation
// driver and the wingtip contrail switch, a banking child, the model below it, and a wingtip
// contrail at each wingtip. Chase and free-flight content add their own behaviours on top.
//
//   <name>                  Animator, WingtipContrailController, FlyingBirdAnimator
//     Banking               FlyingBirdAnimator::bankingTransform
//       BirdModel           see bird_model.h (BirdPoser reads the Animator above)
//         …/Tip_L/WingtipContrail_L, …/Tip_R/WingtipContrail_R   TrailRenderer + WingtipContrail
#include <string>

class BirdData;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::birds {

engine::GameObject* BuildFlyingBird(engine::Transform* parent, const BirdData& kind, std::string name = "Bird");

}  // namespace content::birds
