// ChasedBird: waking, the operations its kinds, the player and the flock call, and recruiting.
#include "chase/chased_bird.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/analytics_man.h"
#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_spline_rig.h"
#include "chase/flocked_chase_bird.h"
#include "chase/smoke_boost_ring.h"
#include "chase/transform_history.h"
#include "flight/bird_contrail.h"
#include "flight/flying_bird_animator.h"
#include "flight/wingtip_contrail.h"
#include "flock/wild_bird_spawn_behaviour.h"
#include "input/gesture_records.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera.h"
#include "platform/camera/camera_brain.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/motion/brownian_motion.h"
#include "hazards/so_tunnel_zones.h"

using engine::Vector3;

// Sets up a chased bird when it wakes and provides the short operations that other code calls on
// it afterwards. Awake gathers the parts, takes the largest lead from the spawn offset and makes a
// rig if no parent has one; a bird without a spawn component stops early, and OnEnable then keeps
// it off the shared list. The two listening flags let each player event through once until they
// are set again. SetFlocked hands the bird to its flocked behaviour, and the dead zones decide
// where it may cawk or line up for a tunnel.
bool ChasedBird::isFlocked() const { return flockedBehaviour && flockedBehaviour->isFlocked; }

// With no rig the test runs at TF 0, and with no dead zones listed the whole track is clear.
bool ChasedBird::isClearToFart() const {
    const float t = splineRig ? splineRig->GetCurrentTF() : 0.f;
    return std::none_of(_fartDeadZones.begin(), _fartDeadZones.end(), [t](const Deadzones& z) { return z.Contains(t); });
}

// Awake sets the timer to minus infinity, which makes the elapsed time infinite, so this is false
// until the first fart. With a fart at 10 and a duration of 3, it holds up to but not including
// 13.
bool ChasedBird::_hasTimeToFart() const { return engine::Time::time - _fartTimmer < _maxFartDurration; }

void ChasedBird::Set_hasTimeToFart(bool) { _fartTimmer = _maxFartDurration; }

// The comparison is strict: a tunnel radius of 2 accepts a local x of 0.9 but not 1, and without a
// record the radius is 0, so no position passes.
bool ChasedBird::_isCloseToRail() const {
    const float radius = _boostRange ? _boostRange->_fartRadius : 0.f;
    return engine::Mathf::Abs(transform().localPosition.x) < radius * 0.5f;
}

ChaserSplineRig* ChasedBird::GetSplineRig() const { return GetComponentInParent<ChaserSplineRig>(); }

void ChasedBird::Awake() {
    if (!flockedBehaviour) flockedBehaviour = GetComponent<FlockedChaseBird>();
    if (!splineRig) splineRig = GetComponentInParent<ChaserSplineRig>();
    const WildBirdSpawnBehaviour* spawn = GetComponent<WildBirdSpawnBehaviour>();
    if (!spawn) {
        engine::Debug::LogError(fmt::format("ChasedBird '{}' has no WildBirdSpawnBehaviour and cannot wake", gameObject().name));
        return;
    }
    _woke = true;
    _fartTimmer = kLongAgo;

    // The path the contrail follows.
    transformHistory = GetComponent<TransformHistory>();
    if (!transformHistory) transformHistory = gameObject().AddComponent<TransformHistory>();
    FindParts();

    // The contrail stays hidden until the bird is reached.
    if (birdBehind) birdBehind->gameObject().SetActive(false);
    listeningForReachMe = true;
    if (birdBehind) birdBehind->chasedBird = this;

    // The roll handler replaces whatever the driver called before.
    if (birdAnim) {
        birdAnim->OnRoll.Clear();
        birdAnim->OnRoll.Subscribe(this, [this] { OnRoll(); });
    }

    // The bird stays no further ahead of the player than it spawned.
    maximumDistanceFromPlayer = spawn->spawningOffset.z;

    // Without a rig above it, the bird gets one of its own, as the player does.
    if (!splineRig) {
        engine::Transform& self = transform();
        auto* rigObject = engine::GameObject::Create(gameObject().name + " SplineRig", self.parent());
        splineRig = rigObject->AddComponent<ChaserSplineRig>();
        // The rig takes the bird's pose before it becomes the parent; moved afterwards, it would
        // drag the bird along.
        rigObject->transform().SetPositionAndRotation(self.position(), self.rotation());
        self.SetParent(&rigObject->transform());
    }
}

void ChasedBird::FindParts() {
    brownianNoiseWrapper = GetComponentInChildren<engine::BrownianMotion>(true);
    wingtipContrail = GetComponentInChildren<WingtipContrailController>(true);
    if (!birdAnim) birdAnim = GetComponentInChildren<FlyingBirdAnimator>(true);
    birdBehind = GetComponentInChildren<ChasedBirdBehind>(true);
    // Emptied first so that a repeated search doesn't list the same contrails twice.
    allContrails.clear();
    for (BirdContrail* contrail : GetComponentsInChildren<BirdContrail>(true)) allContrails.emplace_back(contrail);
}

void ChasedBird::OnEnable() {
    if (_woke) list->emplace_back(this);
}

void ChasedBird::OnDisable() {
    std::erase_if(list.get(), [this](const engine::Ref<ChasedBird>& r) { return !r || r.get() == this; });
}

void ChasedBird::Start() {
    if (boostRing) boostRing->gameObject().SetActive(false);
}

void ChasedBird::OnDestroy() {
    if (boostRing) engine::Destroy(&boostRing->gameObject());
}

void ChasedBird::PlayerCalledOut(ChaserPlayer* p) {
    if (!listeningForCallOut) return;
    // Cleared before the event is raised, so a listener that calls back in can't raise it twice,
    // and one that sets the flag again keeps it set.
    listeningForCallOut = false;
    OnPlayerCalledOutToMe.Invoke(p);
}

void ChasedBird::PlayerReachedMe(ChaserPlayer* p) {
    if (!listeningForReachMe) return;
    listeningForReachMe = false;
    OnPlayerReachedMe.Invoke(p);
}

void ChasedBird::SetFlocked(ChaserPlayerFlock* player) {
    const float tf = splineRig ? splineRig->GetCurrentTF() : 0.f;
    AnalyticsMan::LogBirdCollected(engine::SceneManager::GetActiveScene().name() + " TF: " + gesture_text::General(tf));
    TurnOffContrails();
    contrailTimer = 0;
    if (flockedBehaviour && player) flockedBehaviour->Follow(*player);
    laneControl = false;
    noiseAmount = 0;
}

void ChasedBird::SetDraftingStatus(bool isDrafting) {
    if (!isDrafting) return;
    for (auto& contrail : allContrails)
        if (contrail) contrail->SetContrailActive();
}

void ChasedBird::Cawk() {
    if (isClearToFart()) AudioMan::Play(AudioEvent::RoamingBird_Squack, gameObject());
}

void ChasedBird::TurnOffContrails() {
    for (auto& contrail : allContrails)
        if (contrail) contrail->TurnOff();
}

bool ChasedBird::isWithinCameraView() const {
    // With no chase camera nothing hides the bird.
    ChaseSequence* chase = ChaseSequence::main.get().get();
    ChaseSequenceCam* cam = chase ? chase->cam.get() : nullptr;
    engine::CameraBrain* brain = cam ? cam->brain.get() : nullptr;
    engine::Camera* output = brain ? brain->OutputCamera() : nullptr;
    if (!output) return true;
    const Vector3 v = output->WorldToViewportPoint(transform().position());
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

void ChasedBird::Teleport(const Vector3& pos) {
    transform().SetPosition(pos);
    // Reads the local position that the line above has just changed, so the order matters: snapped
    // first, the damper would hold the old place.
    laneDamper.Snap(transform().localPosition);
}

void ChasedBird::BarrelRoll(bool rightRoll) {
    if (birdAnim) birdAnim->DoBarrelRoll(rightRoll, true);
}

void ChasedBird::Spin() {
    if (_rollAnimator) _rollAnimator->SetTrigger("rollright");
}

// Refills rather than adds: with a tank of 3 and 1 left to burn, the result is 3, not 4.
void ChasedBird::BoostAway() { speedBoostBurnTank = speedBoostFuelTank; }

// Switching noise on gives an amplitude of 1, not the 0.1 the field starts with.
void ChasedBird::SetNoise(bool active) { noiseAmount = active ? 1.f : 0.f; }

void ChasedBird::GetInFartPosition() {
    // In a dead zone the call leaves the lock as it was, while ReleaseFartPosition clears it
    // anywhere.
    if (isClearToFart()) _lockXForFarting = true;
}

void ChasedBird::ReleaseFartPosition() { _lockXForFarting = false; }

void ChasedBird::SetLane(float lane_x) {
    targetLanePosition = {lane_x, targetLanePosition.y, transform().localPosition.z};
}

// A recruited bird is refused even if its listening flag is still set.
bool ChasedBird::CanCallOut() const { return listeningForCallOut && !isFlocked(); }
