#pragma once
// Chase level scenes, built from their course files (assets/levels/<scene name>.json).
#include <string>

#include "content/chase/course_file.h"
#include "platform/core/scene.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ChaseSequenceCam;

namespace content::chase {

// Reads and checks assets/levels/<sceneName>.json and builds the level into the scene being built:
// the host loader, the chase (controller, player, camera rig, course spline, shared assets), a
// placeholder ground and a sun. On a bad or missing file nothing is built and `error` names the
// file, the JSON path and the problem.
bool BuildChaseScene(engine::Scene scene, const std::string& sceneName, std::string& error);

// Builds the chase of a checked course into the current scene and returns the ChaseSequence's
// object. The hierarchy (names are stable):
//   Chase                        ChaseSequence
//     Course                     Spline, tag "elevationspline"
//     Player SplineRig           ChaserSplineRig
//       Player                   ChaserPlayer, TransformHistory, ChaserPlayerFlock, Animator,
//                                FlyingBirdAnimator, kinematic Rigidbody + trigger SphereCollider; tag "Player"
//         Banking/BirdModel      the bird model
//         BoostTrail, TunnelGlow, FlockFormation (slots "Slot <n>")
//     ChaseCamera                ChaseSequenceCam
//       Main Camera              Camera, CameraBrain, ImpulseListener; tag "MainCamera"
//       CM Gameplay, CM SpeedBoost, CM Intro, CM FlockJoin, CM LookBoss, CM Hazard, CM FinalCelebration
//       ScreenShake1, ScreenShakeRumble, LeftParticles, RightParticles, DownParticles
engine::GameObject* BuildChase(const CourseFile& course);

// The ground and the sun under a course (until the biome terrain replaces them).
void BuildPlaceholderWorld(const CourseFile& course);

// The camera rig below `parent`; `player` is the player's object (the intro camera frames its rig).
ChaseSequenceCam* BuildChaseCamera(engine::Transform& parent, const CourseFile& course, engine::Transform& playerRig);

}  // namespace content::chase
