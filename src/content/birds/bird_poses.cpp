#include "content/birds/bird_poses.h"

#include <cmath>

#include "content/birds/bird_animator_controller.h"
#include "platform/math/mathf.h"

namespace content::birds {

using engine::Mathf;

namespace {
constexpr float kTau = Mathf::PI * 2;
float Ease(float t) { return Mathf::SmoothStep(0, 1, t); }
}  // namespace

BirdPose BirdPose::Lerp(const BirdPose& a, const BirdPose& b, float t) {
    auto l = [t](float x, float y) { return Mathf::Lerp(x, y, t); };
    BirdPose p;
    p.shoulder = l(a.shoulder, b.shoulder);
    p.elbow = l(a.elbow, b.elbow);
    p.sweep = l(a.sweep, b.sweep);
    p.fold = l(a.fold, b.fold);
    p.bodyPitch = l(a.bodyPitch, b.bodyPitch);
    // The short way round: a finished roll (360) fades into level flight without unwinding.
    p.bodyRoll = Mathf::LerpAngle(a.bodyRoll, b.bodyRoll, t);
    p.bodyHeave = l(a.bodyHeave, b.bodyHeave);
    p.tailPitch = l(a.tailPitch, b.tailPitch);
    p.tailSpread = l(a.tailSpread, b.tailSpread);
    p.headPitch = l(a.headPitch, b.headPitch);
    p.feet = l(a.feet, b.feet);
    return p;
}

BirdPose GlidePose() {
    BirdPose p;
    p.shoulder = 6;  // a slight dihedral
    p.elbow = -4;
    p.sweep = 4;
    p.tailSpread = 1.25f;
    return p;
}

BirdPose FlapPose(float cycle) {
    // Cycle 0: wings at the top of the upstroke; 0.5: the bottom of the downstroke.
    const float c = std::cos(kTau * cycle);
    BirdPose p;
    p.shoulder = 12 + 48 * c;
    p.elbow = 6 + 24 * std::cos(kTau * cycle - 0.7f);  // the hand trails the arm
    p.sweep = 6 + 8 * std::sin(kTau * cycle);          // swept back on the way up
    p.bodyHeave = -0.03f * c;                          // the downstroke lifts the body
    p.bodyPitch = 2 * std::sin(kTau * cycle);
    p.tailPitch = 6 * std::sin(kTau * cycle);
    p.tailSpread = 1;
    return p;
}

BirdPose PerchedPose(float cycle) {
    BirdPose p;
    p.fold = 1;
    p.shoulder = 8;
    p.sweep = 0;
    p.bodyPitch = -22;  // sitting up
    p.tailPitch = 28;
    p.tailSpread = 0.8f;
    p.headPitch = 18 + 6 * std::sin(kTau * cycle);  // looks about
    p.bodyHeave = 0.006f * std::sin(kTau * cycle);    // breathing
    p.feet = 1;
    return p;
}

BirdPose HalfRollPose(float t, bool rightRoll) {
    BirdPose p = GlidePose();
    // Over on one wing and back: the trick that did not take.
    p.bodyRoll = (rightRoll ? -1.0f : 1.0f) * 110 * std::sin(Mathf::PI * Mathf::Clamp01(t));
    p.sweep = 14;
    return p;
}

BirdPose BarrelRollPose(float t, bool rightRoll) {
    BirdPose p = GlidePose();
    const float k = Ease(t);
    p.bodyRoll = (rightRoll ? -1.0f : 1.0f) * 360 * k;
    // Wings pulled in for the spin, opened again at the end.
    const float tuck = std::sin(Mathf::PI * Mathf::Clamp01(t));
    p.sweep = 4 + 30 * tuck;
    p.shoulder = 6 - 10 * tuck;
    p.elbow = -4 - 20 * tuck;
    return p;
}

BirdPose StunnedPose(float cycle) {
    const float s = std::sin(kTau * cycle);
    BirdPose p;
    p.shoulder = -28 + 10 * s;  // limp wings
    p.elbow = -22 - 8 * std::sin(kTau * cycle * 2);
    p.sweep = 10;
    p.bodyRoll = 24 * s;  // dazed wobble
    p.bodyPitch = 14;
    p.headPitch = 20 + 10 * std::cos(kTau * cycle);
    p.tailPitch = 12;
    p.tailSpread = 0.9f;
    return p;
}

BirdPose WithBoost(BirdPose p, float amount) {
    const float a = Mathf::Clamp01(amount);
    p.sweep += 38 * a;
    p.shoulder = Mathf::Lerp(p.shoulder, p.shoulder * 0.5f - 4, a);
    p.elbow += 10 * a;
    p.bodyPitch += 6 * a;  // nose down, diving for speed
    p.tailSpread = Mathf::Lerp(p.tailSpread, 0.6f, a);
    return p;
}

float BigRollAngle(float t) { return 360 * Ease(t); }

BirdPose StatePose(std::string_view state, float cycle, float blend) {
    if (state == kFlying) return BirdPose::Lerp(GlidePose(), FlapPose(cycle), blend);
    if (state == kPerched) return PerchedPose(cycle);
    if (state == kHalfRollRight) return HalfRollPose(cycle, true);
    if (state == kHalfRollLeft) return HalfRollPose(cycle, false);
    if (state == kBarrelRight) return BarrelRollPose(cycle, true);
    if (state == kBarrelLeft) return BarrelRollPose(cycle, false);
    if (state == kStunned) return StunnedPose(cycle);
    return GlidePose();
}

}  // namespace content::birds
