/*
 * Runs a bird through five phases, with Update handling the current one each frame. While roaming
 * and approaching, the BirdBehaviour does the flying; from landing until the end of the climb it
 * is disabled and GlideTo moves the transform directly. ChoosePerch stores its pick in perch,
 * which the later phases use as their goal. A single timer serves both the roaming and the perched
 * wait, so it must be zeroed on entry to each.
 */
#include "flock/perch_seeker.h"

#include <array>

#include "flight/flying_bird_animator.h"
#include "flock/bird_behaviour.h"
#include "flock/roaming_bird.h"
#include "platform/core/time.h"
#include "platform/math/quaternion.h"
#include "platform/math/random.h"

using engine::Quaternion;
using engine::Vector3;

void PerchSeeker::Awake() {
    birdBehaviour = GetComponent<BirdBehaviour>();
    roamingBird = GetComponent<RoamingBird>();
    birdAnimator = GetComponentInChildren<FlyingBirdAnimator>();
}

// With roamTime 10 the wait falls between 5 and 15 seconds, so birds with equal settings do not
// all leave together.
void PerchSeeker::Start() { nextPerch = roamTime * engine::Random::Range(0.5f, 1.5f); }

bool PerchSeeker::ChoosePerch(const Vector3& position) {
    if (!perchCache || candidates <= 0) return false;
    std::array<PerchCache::Point, 32> buffer{};
    // The buffer limits the search to 32 points, however large candidates is.
    const int n = perchCache->GetClosestSamples(position, buffer, std::min<int>(candidates, buffer.size()));
    const PerchCache::Point* best = nullptr;
    // Strictly greater, so on equal priority the sample that comes first in the buffer wins.
    for (int i = 0; i < n; ++i)
        if (buffer[i].isValid && (!best || buffer[i].priority > best->priority)) best = &buffer[i];
    if (!best) return false;
    perch = *best;
    return true;
}

void PerchSeeker::SetRoaming(bool on) {
    birdBehaviour->SetEnabled(on);
    if (auto* roaming = roamingBird.get()) roaming->SetEnabled(on);
}

bool PerchSeeker::GlideTo(const Vector3& goal, float dt) {
    engine::Transform& self = transform();
    const Vector3 from = self.position();
    Vector3 flat = goal - from;
    flat.y = 0;
    // A goal straight above or below gives no horizontal direction to face, so the bird keeps its
    // heading.
    if (flat.sqrMagnitude() > 1e-6f)
        self.SetRotation(Quaternion::Slerp(self.rotation(), Quaternion::LookRotation(flat), dt * 4));
    const Vector3 to = Vector3::MoveTowards(from, goal, glideSpeed * dt);
    self.SetPosition(to);
    // Exact equality works as the arrival test only because the last step lands on goal itself,
    // not near it.
    return to == goal;
}

void PerchSeeker::Update() {
    const float dt = engine::Time::deltaTime;
    switch (phase) {
        case Phase::Roaming:
            timer += dt;
            if (timer <= nextPerch) break;
            timer = 0;
            // Drawn before the search, so a failed search waits out a whole new interval instead
            // of repeating every frame.
            nextPerch = roamTime * engine::Random::Range(0.5f, 1.5f);
            if (!ChoosePerch(transform().position())) break;
            // Left enabled, RoamingBird would replace the perch with a random target as soon as
            // the bird reached it.
            if (auto* roaming = roamingBird.get()) roaming->SetEnabled(false);
            birdBehaviour->SetMovementTarget(perch.position());
            phase = Phase::Approaching;
            break;
        case Phase::Approaching:
            if (!birdBehaviour->HasReachedTarget()) break;
            birdBehaviour->SetEnabled(false);
            birdBehaviour->smoothedVelocity = Vector3::zero;
            birdBehaviour->upDownVelocity = Vector3::zero;
            if (auto* animator = birdAnimator.get()) animator->SetLanding();
            phase = Phase::Landing;
            break;
        case Phase::Landing:
            if (!GlideTo(perch.position(), dt)) break;
            if (auto* animator = birdAnimator.get()) {
                animator->SetBanking(0);
                animator->SetPerched();
            }
            timer = 0;
            phase = Phase::Perched;
            break;
        case Phase::Perched:
            timer += dt;
            if (timer <= perchTime) break;
            if (auto* animator = birdAnimator.get()) animator->SetFly();
            phase = Phase::TakingOff;
            break;
        case Phase::TakingOff:
            // The goal is measured from the perch, not from the bird, so it stays put while the
            // bird climbs.
            if (!GlideTo(perch.position() + Vector3::up * climbHeight, dt)) break;
            // Standing on its own position the bird has "reached" it: roaming picks the next target.
            birdBehaviour->SetMovementTarget(transform().position());
            SetRoaming(true);
            timer = 0;
            phase = Phase::Roaming;
            break;
    }
}
