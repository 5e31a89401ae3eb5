/*
 * Detaches from its parent at the start and then eases after it in LateUpdate, until it is turned
 * off or the parent is gone.
 */
#include "flight/smooth_contrail_follower.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/vector3.h"
#include "platform/render/trail_renderer.h"

void SmoothContrailFollower::TurnOff() {
    turnOff = true;
    if (auto* trail = GetComponent<engine::TrailRenderer>()) trail->SetEnabled(false);
}

void SmoothContrailFollower::Start() {
    // The parent must be read before detaching, which clears it.
    follow = transform().parent();
    transform().SetParent(nullptr, true);
}

void SmoothContrailFollower::LateUpdate() {
    if (turnOff) return;
    if (!follow) {
        engine::Destroy(&gameObject());
        return;
    }
    // Half the remaining distance every 1/60 s, whatever the frame rate.
    const float t = 1.0f - std::pow(0.5f, engine::Time::deltaTime * 60.0f);
    // At 30 frames per second the exponent is 2 and t is 0.75, the same as two halvings at 60.
    transform().SetPosition(engine::Vector3::Lerp(transform().position(), follow->position(), t));
}
