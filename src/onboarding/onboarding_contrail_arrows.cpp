/*
 * Picks a wanted alpha for each arrow every frame and eases toward it, so at most one arrow is
 * fading in.
 */
#include "onboarding/onboarding_contrail_arrows.h"

#include "chase/chaser_player.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/ui/canvas_group.h"

void OnboardingContrailArrows::Update() {
    float leftWanted = 0, rightWanted = 0;
    if (player && !player->isDrafting && player->notDraftingTimer > 0.1f) {
        // A negative delta, such as -0.5, picks the left arrow; exactly 0 picks the right one.
        if (player->deltaToContrail < 0)
            leftWanted = 1;
        else
            rightWanted = 1;
    }
    const float t = engine::Time::deltaTime * 5;
    if (leftArrow) leftArrow->alpha = engine::Mathf::Lerp(leftArrow->alpha, leftWanted, t);
    if (rightArrow) rightArrow->alpha = engine::Mathf::Lerp(rightArrow->alpha, rightWanted, t);
}
