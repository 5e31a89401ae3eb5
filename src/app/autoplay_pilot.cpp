#include "app/autoplay_pilot.h"

#include <fmt/format.h>

#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chaser_player.h"
#include "chase/chaser_spline_rig.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_clicks.h"

namespace app {

using engine::Mathf;

std::string ChaseResult::Line() const {
    return fmt::format("RESULT scene={} won={} stars={} birds={}/{} time={:.1f}", scene, won ? 1 : 0, stars, birds,
                       birdsMax, time);
}

std::optional<ChaseResult> AutoplayPilot::TakeResult() {
    auto r = result_;
    result_.reset();
    return r;
}

void AutoplayPilot::Sample(engine::InputState& state, double now) {
    PressPanelButtons(now);
    WatchOutcome();
    Steer(state);
    Swipe(now);
}

void AutoplayPilot::PressPanelButtons(double now) {
    // A player presses Play on the level's introduction; one press, then a moment to react.
    if (now - lastClick_ < 0.5) return;
    auto* play = engine::GameObject::Find("LevelIntro_PlayButton");
    if (play && play->GetComponent<engine::Button>() && engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton"))
        lastClick_ = now;
}

void AutoplayPilot::WatchOutcome() {
    ChaseSequence* chase = ChaseSequence::main.get().get();
    const std::string active = engine::SceneManager::GetActiveScene().name();
    if (chase && chaseScene_ != active) {
        chaseScene_ = active;
        reported_ = false;
    }
    if (reported_ || chaseScene_.empty()) return;
    if (chase && chase->winned && ChaseSequence::currentStats->time > 0) {
        const LevelStats& s = ChaseSequence::currentStats.get();
        result_ = ChaseResult{chaseScene_, true, s.rating, s.birdsCollected, s.birdsMax, s.time};
        reported_ = true;
    } else if (!chase && active != chaseScene_) {
        // The chase scene went away without a win: a failed checkpoint sends the player on.
        const LevelStats& s = ChaseSequence::currentStats.get();
        result_ = ChaseResult{chaseScene_, false, 0, s.birdsCollected, s.birdsMax, ChaseSequence::TimerRealtime};
        reported_ = true;
    }
}

void AutoplayPilot::Steer(engine::InputState& state) {
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (!player || !chase || !chase->gameObject().activeInHierarchy() || chase->winned) {
        if (held_) state.SetPointer(false);
        held_ = false;
        return;
    }
    // The bird to follow: the controller's current target, else the nearest one ahead.
    ChasedBird* target = player->targetBird.get();
    if (!target || target->isFlocked()) target = chase->GetClosestChasedBird(player->transform().position());
    float wanted = 0;
    engine::Transform* lane = player->transform().parent();
    if (target && lane) wanted = lane->InverseTransformPoint(target->transform().position()).x;
    const float x = player->transform().localPosition.x;
    // A held pointer offset u from the middle drives the sideways speed toward 15 u.
    const float speed = Mathf::Clamp((wanted - x) * 2.5f - player->xVelocity * 0.15f, -6.f, 6.f);
    pointerX_ = Mathf::Clamp(0.5f + speed / 15.f, 0.05f, 0.95f);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    state.SetPointerPosition({pointerX_ * w, 0.3f * h});
    if (!held_) state.SetPointer(true);
    held_ = true;
}

void AutoplayPilot::Swipe(double now) {
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    if (!player || !player->splineRig || now - lastSwipe_ < 0.4) return;
    auto* zones = engine::World::current().assets().Find<SOTunnelZones>("ChaseTunnelZones");
    if (!zones) return;
    const float dn = player->splineRig->GetCurrentDN(0);
    if (!zones->IsInWindow(dn) || zones->_startDN == lastWindowStart_) return;
    // One swipe per tunnel window, the way its arrows point (either way for an open tunnel).
    lastWindowStart_ = zones->_startDN;
    lastSwipe_ = now;
    engine::DesktopGestureSensor::Current().QueueSwipe(zones->_dir == SwipeDir::Left ? -1 : +1);
}

}  // namespace app
