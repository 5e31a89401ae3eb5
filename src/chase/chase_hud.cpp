#include "chase/chase_hud.h"

#include <algorithm>

#include "chase/chase_sequence.h"
#include "chase/chase_sequence_cam.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "flight/flying_bird_animator.h"
#include "framework/so_values.h"
#include "platform/core/time.h"
#include "platform/math/mathf.h"
#include "platform/spline/spline.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

using engine::Mathf;

namespace {
const std::string kNoBanner;
}

bool ChaseHUD::stunShowing() const { return stunGroup && stunGroup->alpha > 0.01f; }

const std::string& ChaseHUD::banner() const {
    return trickGroup && trickGroup->alpha > 0.01f && trickBanner ? trickBanner->text : kNoBanner;
}

void ChaseHUD::Start() {
    if (stunGroup) stunGroup->alpha = 0;
    if (trickGroup) trickGroup->alpha = 0;
    if (joinedPop) joinedPop->gameObject().SetActive(false);
}

void ChaseHUD::Subscribe() {
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    if (subscribed_ || !player) return;
    subscribed_ = true;
    player->OnBarreledLeft.Subscribe(this, [this] { ShowBanner("BARREL ROLL!"); });
    player->OnBarreledRight.Subscribe(this, [this] { ShowBanner("BARREL ROLL!"); });
    // A bird that joins pops: its burst ring flashes where it is.
    player->OnPickUpWildBird.Subscribe(this, [](ChasedBird* bird) {
        if (!bird) return;
        if (auto* anim = bird->gameObject().GetComponent<FlyingBirdAnimator>()) anim->DoBurstFX();
    });
}

void ChaseHUD::ShowBanner(const std::string& text) {
    if (trickBanner) trickBanner->text = text;
    bannerTimer_ = kBannerSeconds;
}

void ChaseHUD::Update() {
    Subscribe();
    // The cues run on real time: they must read the same through the trick's slow motion.
    const float dt = engine::Time::unscaledDeltaTime;
    Counter(dt);
    Stun();
    Pops(dt);
}

void ChaseHUD::Counter(float) {
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (!player || !chase) return;
    // The same figures as the result panels.
    const LevelStats& stats = ChaseSequence::currentStats.get();
    const int birds = stats.birdsCollected;
    const int total = stats.birdsMax;
    if (shownBirds_ >= 0 && birds > shownBirds_) popTimer_ = kPopSeconds;
    if (birds != shownBirds_ || total != shownTotal_) {
        shownBirds_ = birds;
        shownTotal_ = total;
        if (birdCount) birdCount->text = std::to_string(birds) + " / " + std::to_string(total);
    }
    if (progressFill && player->splineRig && chase->spline) {
        const float length = std::max(chase->spline->length(), 1e-3f);
        progressFill->fillAmount = Mathf::Clamp01(player->splineRig->splineDist / length);
    }
    // A trick's speed window starts: say so, unless a roll already did.
    const bool tricking = player->isGlobalSpeedTricking;
    if (tricking && !wasTricking_ && bannerTimer_ <= 0) ShowBanner("SPEED BOOST!");
    wasTricking_ = tricking;
}

void ChaseHUD::Stun() {
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    const float stun = player && player->_stunDurration ? player->_stunDurration->_float : 0.f;
    // A trick window holds the stun: no slowdown, so no cue.
    const bool stunned = stun > 0 && player && !player->isGlobalSpeedTricking;
    if (stun > lastStun_ + 1e-4f) {
        // A new hit (or one more on top): the cue starts over, with a shake of the camera.
        stunLength_ = stun;
        if (ChaseSequence* chase = ChaseSequence::main.get().get(); chase && chase->cam) chase->cam->ScreenShake_1();
    }
    lastStun_ = stun;
    if (stunGroup) stunGroup->alpha = stunned ? kStunTintAlpha : 0.f;
    if (stunBar) stunBar->fillAmount = stunned && stunLength_ > 0 ? Mathf::Clamp01(stun / stunLength_) : 0.f;
}

void ChaseHUD::Pops(float dt) {
    popTimer_ = std::max(0.f, popTimer_ - dt);
    const float p = popTimer_ / kPopSeconds;  // 1 when the bird joins, 0 when the pop is over
    if (counter) counter->localScale = engine::Vector3::one * (1 + 0.6f * p * p);
    if (joinedPop) {
        joinedPop->gameObject().SetActive(p > 0);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&joinedPop->transform()))
            rect->anchoredPosition.y = -20 + 70 * (1 - p);  // rises beside the count
        joinedPop->color.a = p;
    }
    bannerTimer_ = std::max(0.f, bannerTimer_ - dt);
    if (trickGroup) {
        const float b = bannerTimer_ / kBannerSeconds;
        trickGroup->alpha = Mathf::Clamp01(b * 4);
        trickGroup->transform().localScale = engine::Vector3::one * (1 + 0.25f * b * b * b);
    }
}
