#pragma once
// What a chase shows and sounds like beyond its rules: the smoke tunnels, the trick effects on the
// birds, the chase's wind and contrail layers, the hit flashes of obstacles and the culling of
// distant scenery. Built into a chase scene after the chase, its obstacles and its terrain.
//
// Objects added (names are stable):
//   Chase
//     Tunnels
//       SmallTunnel                  SmallTunnelController, TunnelSegments
//         Segment <n>                one stretch of the tunnel along the course
//     Player SplineRig
//       LargeTunnel                  LargeTunnelFXController, TunnelSegments; the tube around the player
//       Player
//         SideTurn                   FlyingBirdAnimator::sideTurnTransform (holds Banking)
//         BurstRing                  BurstRingFX
//         BarrelRollCoil             BarrelRollFXController
//     <bird> SplineRig/<bird>        each chased bird:
//         BurstRing, BarrelRollCoil  as the player's
//         TrickSmoke                 ParticleSystem: trickModeParticles
//         SwipeParticles_R, _L       ParticleSystem: swipeDirectionParticles_Right / _Left
//     Sound Layers
//       Wind                         WindAmbientSound + AudioSource
//       Contrail                     ContrailAmbienceSound + AudioSource
//   Hazards/<name>/DangerZone        ObstacleHit + trigger SphereCollider; HitFlash (its hitCanvas)
//   Bushes/<name>                    ObstacleHit; HitFlash
//   Terrain                          CullingGroupSystem; each chunk's Scatter: SimpleDistanceCulling
//   Chase/ChaseCamera/Main Camera    SimpleCullingSystem
//   Chase/ChaseHUDCanvas             ChaseHUD (BuildChaseHud)
#include <string>

namespace engine {
class GameObject;
}

namespace content::chase {

struct CourseFile;

// The HUD (see chase_hud_ui.cpp), below the chase.
void BuildChaseHud(engine::GameObject& chase);

void BuildChaseEffects(const CourseFile& course, const std::string& sceneName, engine::GameObject& chase,
                       engine::GameObject& terrain);

}  // namespace content::chase
