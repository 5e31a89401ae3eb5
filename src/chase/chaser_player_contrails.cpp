// ChaserPlayer's drafting: finding the contrail markers within reach, the draft timers, and the
// contrail entry feedback.
#include <limits>

#include "audio/audio_event.h"
#include "audio/audio_man.h"
#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_player.h"
#include "flight/bird_behind_sphere.h"
#include "haptics/haptic_man.h"
#include "platform/audio/audio_source.h"
#include "platform/core/transform.h"
#include "platform/math/mathf.h"

using engine::Mathf;
using engine::Vector3;

void ChaserPlayer::DetectContrails(float dt) {
    // The capture radius: wider to keep a bird than to catch one, scaled without input and while
    // boosting. r is compared with squared distances.
    isDrafting = false;
    float r = assistBirdTarget ? assistStayRadius : assistAquireRadius;
    if (!isTouching) r *= assistRadiusNoInputMult;
    if (isBoosting()) r *= assistRadiusBoostMult;

    // Every capturing marker makes its bird glow; the last one decides the target, except in the
    // roll zone, where the first one does.
    const Vector3 here = transform().position();
    BirdBehindSphere* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& ref : BirdBehindSphere::list.get()) {
        BirdBehindSphere* sphere = ref.get();
        if (!sphere) continue;
        // The marker's height moves towards the player's by at most 0.5.
        const Vector3 q = sphere->transform().position();
        const float dx = q.x - here.x, dz = q.z - here.z;
        const float dy = q.y - here.y;
        const float ady = dy > 0.5f ? dy - 0.5f : (dy < -0.5f ? dy + 0.5f : 0.f);
        const float d2 = dx * dx + ady * ady + dz * dz;
        if (d2 < nearestDistance) {
            nearestDistance = d2;
            nearest = sphere;
        }
        if (d2 < r) {
            isDrafting = true;
            assistBirdTarget = sphere->bird;
            ChasedBirdBehind* trail = sphere->bird.get();
            draftingTarget = trail ? trail->chasedBird.get() : nullptr;
            if (draftingTarget) draftingTarget->SetDraftingStatus(true);
            isInRollZone |= sphere->isRoll;
            if (isInRollZone) break;
        }
    }

    // How far the nearest contrail lies to the side, for the onboarding's arrows.
    if (nearest) deltaToContrail = Vector3::Dot(nearest->transform().position() - here, transform().right());

    // Drafting time counts up while in a contrail, time out of one while not.
    if (isDrafting) {
        draftingTimer += dt;
        draftingBlend = Mathf::MoveTowards(draftingBlend, 1, dt);
        notDraftingTimer = 0;
    } else {
        draftingTimer = 0;
        notDraftingTimer += dt;
        draftingBlend = Mathf::MoveTowards(draftingBlend, 0, dt);
        assistBirdTarget = nullptr;
    }
    RecordAssistPoint();

    // Entering a contrail is heard and felt once; the haptics follow the draft and the fuel.
    if (isDrafting && !wasDrafting) {
        AudioMan::Play(AudioEvent::Contrail_Enter);
        if (_enterContrailSFX && _enterContrailSFX->clip) _enterContrailSFX->PlayOneShot(_enterContrailSFX->clip);
        HapticMan::EnterContrail();
    }
    wasDrafting = isDrafting;
    HapticMan::SetContrail(draftingTimer);
    HapticMan::SetSpeedBoost(speedBoostBurnTank);
}

// Where the drafted contrail runs one unit ahead of the bird, and how strongly it would pull; no
// movement uses them.
void ChaserPlayer::RecordAssistPoint() {
    ChasedBirdBehind* trail = assistBirdTarget.get();
    if (!trail) {
        assistStrengthCurrent = 0;
        return;
    }
    engine::Transform& self = transform();
    const Vector3 point = trail->GetAssistTargetPosition(self.position() + self.forward(), Vector3::zero);
    const engine::Transform* rig = self.parent();
    Vector3 local = rig ? rig->InverseTransformPoint(point) : point;
    local.z = self.localPosition.z;
    assistTargetPos = local;
    const float d2 = (point - self.position()).sqrMagnitude();
    assistStrengthCurrent = d2 > 0 ? 10 / d2 : 0;
}
