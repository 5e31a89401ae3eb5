#pragma once
// Chase level scenes, built from their course files (assets/levels/<scene name>.json).
#include <string>

#include "content/chase/course_file.h"
#include "platform/core/scene.h"

namespace engine {
class GameObject;
class Spline;
class Transform;
}  // namespace engine
class ChaseSequenceCam;

namespace content::chase {

// Reads and checks assets/levels/<sceneName>.json and builds the level into the scene being built:
// the host loader, the chase (controller, player, camera rig, course spline, shared assets), a
// placeholder ground and a sun. On a bad or missing file nothing is built and `error` names the
// file, the JSON path and the problem.
bool BuildChaseScene(engine::Scene scene, const std::string& sceneName, std::string& error);
// The same from a course already read and checked.
void BuildChaseScene(const CourseFile& course, const std::string& sceneName);

// Builds the chase of a checked course into the current scene and returns the ChaseSequence's
// object. The hierarchy (names are stable):
//   Chase                        ChaseSequence
//     Course                     Spline, tag "elevationspline"
//     Player SplineRig           ChaserSplineRig
//       Player                   ChaserPlayer, TransformHistory, ChaserPlayerFlock, Animator,
//                                FlyingBirdAnimator, kinematic Rigidbody + trigger SphereCollider; tag "Player"
//         Banking/BirdModel      the bird model
//         BoostTrail, TunnelGlow
//         FlockFormation         the formation template, inactive (slots "Slot <n>")
//         FlockFormation(Clone)  the flock's working copy, made when the player wakes
//         FlockRing              FlockCelebRotator: the ring recruited birds celebrate in
//     ChaseCamera                ChaseSequenceCam
//       Main Camera              Camera, CameraBrain, ImpulseListener; tag "MainCamera"
//       CM Gameplay, CM SpeedBoost, CM Intro, CM FlockJoin, CM LookBoss, CM Hazard, CM FinalCelebration
//       ScreenShake1, ScreenShakeRumble, LeftParticles, RightParticles, DownParticles
engine::GameObject* BuildChase(const CourseFile& course);

// The ground, sky and light of a course's biome (its "terrain" style and seed); returns the
// terrain's root.
engine::GameObject* BuildPlaceholderWorld(const CourseFile& course);

// What the player meets along a checked course, placed by their course places, each kind under its
// own root object in the current scene (names are stable; <name> is the entry's name):
//   Hazards
//     <name>           HazardSystem, HazardPositionRef; on the course at the hazard's `at`
//       DangerZone     the danger sphere's centre, moving with it; the prop below ("Boulder", "Log")
//       Origin, Destination (moving hazards), Preceder (preceded ones), FartTrigger (active-gesture ones)
//   Bushes
//     <name>           SimplePassiveHazard, trigger SphereCollider, the bush model
//   Rings
//     <name>           SmokeBoostRing, trigger SphereCollider, the ring model
//       Arrow          shown for a left or right ring (it points right; a left ring is mirrored)
//       Marker         shown for an omni ring
//   Triggers
//     <name>           trigger BoxCollider; PlaySFXTrigger (sound) or LevelFinish (finish)
// Storm triggers are built by BuildStorm.
void BuildCourseObstacles(const CourseFile& course, engine::Spline& spline);

// The storm of a course that has storm triggers (nothing for one without): the weather over the
// level geometry below `geometry` (see world::BuildStormWeather), with its rain following the
// chase's main camera, and the storm triggers placed like the others:
//   Storm Triggers
//     <name>           StormTrigger (its stormTarget), trigger BoxCollider; a lightning trigger's
//                      onTriggered flashes the storm's LightningFlash
void BuildStorm(const CourseFile& course, engine::GameObject& chase, engine::GameObject& geometry);

// The flock checkpoints of a checked course, under one root object in the current scene:
//   Checkpoints
//     <name>           FlockCheckpoint, trigger BoxCollider, the gate model; the course runs
//                      through the middle of its opening at the checkpoint's place
void BuildCheckpoints(const CourseFile& course, const engine::Spline& spline);

// The chased birds and perches of a checked course, built below the chase (`chaseRoot`) while it
// builds, so that the chase controller gathers them when it wakes (names are stable):
//   Chase
//     <name> SplineRig             ChaserSplineRig
//       <name>                     ChasedBird, WildBirdSpawnBehaviour, FlockedChaseBird, ChaseWildBird or
//                                  ChaseBossBird, Animator, FlyingBirdAnimator, WingtipContrailController
//         Banking/BirdModel        the kind's model, with the noise mover (BrownianMotion)
//         BodyContrail             BirdContrail + TrailRenderer
//         Contrail                 ChasedBirdBehind: its 180 markers are root objects "<name> Contrail"
//         BoostRing                SmokeBoostRing, hidden (birds with `boostRing`)
//     <perch name> Bird SplineRig/<perch name> Bird   a hidden chased bird with a spawn rule that never spawns
//   Perches
//     <perch name>                 ChasePerchedBird + trigger SphereCollider at the perch's place
void BuildChasedBirds(const CourseFile& course, engine::Transform& chaseRoot, const engine::Spline& spline);

// The player's swipe forwarder (RollBurdRoll) on its object.
void AddSwipeForwarder(engine::GameObject& player);

// The scene's gesture bridges under a root "Gestures", with "Gestures/SwipeArrows" (SwipeShower,
// its animator on "Arrows"), which subscribes the subscription bridge to swipes.
void AddChaseGestures();

// The camera rig below `parent`; `player` is the player's object (the intro camera frames its rig).
ChaseSequenceCam* BuildChaseCamera(engine::Transform& parent, const CourseFile& course, engine::Transform& playerRig);

}  // namespace content::chase
