/*
 * Moves the parts of a bird model each frame to match its Animator. Awake collects the parts and
 * their rest values, Start finds the Animator, and LateUpdate eases the boost amount, has Evaluate
 * mix a BirdPose and hands it to Apply. Evaluate only reads, and Apply sets the parts from the
 * rest values and the pose, so nothing builds up from frame to frame.
 */
#include "content/birds/bird_poser.h"

#include <cmath>

#include "content/birds/bird_animator_controller.h"
#include "content/birds/bird_poses.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"

namespace content::birds {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void BirdPoser::Awake() {
    engine::Transform& t = transform();
    auto find = [&t](const char* path) { return engine::Ref<engine::Transform>(t.Find(path)); };
    body = find("Body");
    head = find("Body/Head");
    tail = find("Body/Tail");
    wingL = find("Body/Wing_L");
    wingR = find("Body/Wing_R");
    wingTipL = find("Body/Wing_L/WingTip_L");
    wingTipR = find("Body/Wing_R/WingTip_R");
    feet = find("Body/Feet");
    if (body) _rest.bodyPos = body->localPosition;
    if (feet) _rest.feetScale = feet->localScale;
}

// Too early in Awake: BuildFlyingBird adds the Animator after the model, so it does not exist yet
// when this component wakes.
void BirdPoser::Start() {
    if (!animator) animator = GetComponentInParent<engine::Animator>();
}

BirdPose BirdPoser::Evaluate() const {
    engine::Animator* a = animator.get();
    if (!a || a->layerCount() == 0) return WithBoost(GlidePose(), _boost);

    const float blend = a->HasParameter(kBlend) ? a->GetFloat(kBlend) : 0.0f;
    const engine::AnimatorStateInfo current = a->GetCurrentAnimatorStateInfo(0);
    BirdPose pose = StatePose(current.name, current.cycleTime(), blend);
    if (a->IsInTransition(0)) {
        const engine::AnimatorStateInfo next = a->GetNextAnimatorStateInfo(0);
        const float weight = a->GetAnimatorTransitionInfo(0).normalizedTime;
        pose = BirdPose::Lerp(pose, StatePose(next.name, next.cycleTime(), blend), weight);
    }
    // Boost goes on after the cross-fade, so it is added once whatever the two states are.
    pose = WithBoost(pose, _boost);

    engine::Animator* roller = bigRollAnimator ? bigRollAnimator.get() : a;
    const int layer = roller->GetLayerIndex(kBigRollLayer);
    if (layer >= 0) {
        const engine::AnimatorStateInfo big = roller->GetCurrentAnimatorStateInfo(layer);
        if (big.IsName(kRollLeftBig)) {
            const float t = big.cycleTime();
            // Added to the base state's own roll, so the layers stack. At t 0.5 the angle is 180
            // and the hop 0.25; at t 1 the angle is 360, which looks level, and the hop is back to
            // 0.
            pose.bodyRoll += BigRollAngle(t);
            pose.bodyHeave += 0.25f * std::sin(Mathf::PI * t);  // a hop up through the roll
        }
    }
    return pose;
}

namespace {
// Rotations of a wing joint on the left (-1) or right (+1) side: raise about the forward axis,
// sweep back about the up axis, twist about the wing's own length.
Quaternion WingRotation(float side, float raise, float sweep, float twist) {
    // The rightmost rotation acts first: twist, raise, then sweep. The side flips raise and sweep
    // to mirror the wings, but a twist about x is the same for both.
    return Quaternion::Euler(0, side * sweep, 0) * Quaternion::Euler(0, 0, side * raise) * Quaternion::Euler(twist, 0, 0);
}
}  // namespace

void BirdPoser::Apply(const BirdPose& p) {
    if (body) {
        body->localPosition = _rest.bodyPos + Vector3{0, p.bodyHeave, 0};
        body->localRotation = Quaternion::Euler(p.bodyPitch, 0, 0) * Quaternion::Euler(0, 0, p.bodyRoll);
    }
    if (head) head->localRotation = Quaternion::Euler(p.headPitch, 0, 0);
    if (tail) {
        tail->localRotation = Quaternion::Euler(p.tailPitch, 0, 0);
        tail->localScale = {p.tailSpread, 1, 1};
    }
    // Folding sweeps the arm back along the body and stands the panel up against its side.
    const float sweep = p.sweep + 80 * p.fold;
    // Halfway from glide to perch, sweep 2 and fold 0.5 give 2 + 40 = 42 degrees of sweep and -35
    // of twist.
    const float twist = -70 * p.fold;
    const float elbowSweep = 10 * p.fold;
    const float elbowRaise = Mathf::Lerp(p.elbow, 0, p.fold);
    if (wingL) wingL->localRotation = WingRotation(-1, p.shoulder, sweep, twist);
    if (wingR) wingR->localRotation = WingRotation(1, p.shoulder, sweep, twist);
    if (wingTipL) wingTipL->localRotation = WingRotation(-1, elbowRaise, elbowSweep, 0);
    if (wingTipR) wingTipR->localRotation = WingRotation(1, elbowRaise, elbowSweep, 0);
    if (feet) {
        // In a fade to the perch the feet appear at about half length and then grow to full.
        const bool show = p.feet > 0.5f;
        if (feet->gameObject().activeSelf() != show) feet->gameObject().SetActive(show);
        feet->localScale = {_rest.feetScale.x, _rest.feetScale.y * Mathf::Clamp01(p.feet), _rest.feetScale.z};
    }
}

void BirdPoser::LateUpdate() {
    engine::Animator* a = animator.get();
    const bool boosting = a && a->HasParameter(kIsBoosting) && a->GetBool(kIsBoosting);
    // Four units a second, so a full change takes a quarter of a second. It comes before Evaluate,
    // which reads _boost.
    _boost = Mathf::MoveTowards(_boost, boosting ? 1.0f : 0.0f, engine::Time::deltaTime * 4);
    _pose = Evaluate();
    Apply(_pose);
}

}  // namespace content::birds
