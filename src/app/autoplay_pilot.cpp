#include "app/autoplay_pilot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "chase/chase_sequence.h"
#include "chase/chased_bird.h"
#include "chase/chased_bird_behind.h"
#include "chase/chaser_player.h"
#include "framework/time_man.h"
#include "chase/chaser_spline_rig.h"
#include "flight/bird_behind_sphere.h"
#include "framework/so_values.h"
#include "hazards/hazard_system.h"
#include "hazards/simple_passive_hazard.h"
#include "hazards/so_tunnel_zones.h"
#include "platform/android/desktop_gesture_sensor.h"
#include "platform/core/scene_manager.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/physics/sphere_collider.h"
#include "platform/spline/spline.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_clicks.h"
#include "levels/save_man.h"
#include "levels/zorlan_levels.h"
#include "levelselect/level_select_controller.h"
#include "levelselect/level_selectable.h"
#include "platform/camera/camera.h"

namespace app {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kMargin = 0.35f;      // kept between the bird and anything that stuns
constexpr float kPlayerRadius = 0.5f;  // the player's trigger sphere, for the bushes
constexpr float kCommitDistance = 10;  // nearer than this, the bird no longer crosses a danger

// A point in the course's frame at the course place nearest to it: `along` the course from the
// player's bird (units of spline distance), `x` to the right of the course, `y` above it.
struct CourseSpot {
    float along = 0, x = 0, y = 0;
};

CourseSpot SpotOf(const engine::Spline& spline, const ChaserSplineRig& rig, const Vector3& world) {
    const float tf = spline.GetNearestPointTFWorld(world);
    const engine::Quaternion frame = spline.GetWorldOrientation(tf, engine::SplineUp::World);
    const Vector3 local = engine::Quaternion::Inverse(frame) * (world - spline.GetWorldPosition(tf));
    return {tf * spline.length() - rig.splineDist + local.z, local.x, local.y};
}

// Where a hazard's danger sphere will be `ahead` scaled seconds from now, given that it starts
// moving `startsIn` seconds from now (0 when it already runs).
Vector3 PredictZone(const HazardSystem& h, float ahead, float startsIn, bool waiting) {
    const Vector3 now = h._dangerZoneTransform ? h._dangerZoneTransform->position() : h.transform().position();
    if (!h._shouldMove || !h._originTransform || !h._destinationTransform || h._travelDurration <= 0) return now;
    const Vector3 from = h._originTransform->position(), to = h._destinationTransform->position();
    float timer = waiting ? std::max(0.f, ahead - startsIn) : h._timmer + ahead;
    bool back = waiting ? false : h._pongState;
    if (!h._pingPong) return Vector3::Lerp(from, to, timer / h._travelDurration);
    const float legs = std::floor(timer / h._travelDurration);
    timer -= legs * h._travelDurration;
    if (static_cast<long>(legs) % 2 == 1) back = !back;
    const float t = timer / h._travelDurration;
    return back ? Vector3::Lerp(to, from, t) : Vector3::Lerp(from, to, t);
}

}  // namespace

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
    if (useKeys) {
        // Keys pressed last frame come up before anything new goes down.
        for (engine::KeyCode k : {engine::KeyCode::Return, engine::KeyCode::Q, engine::KeyCode::E})
            if (state.Key(k)) state.SetKey(k, false);
    }
    if (!useKeys && Navigate(state, now)) return;
    PressPanelButtons(now);
    WatchOutcome();
    Steer(state);
    Swipe(now);
}

bool AutoplayPilot::Navigate(engine::InputState& state, double now) {
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    if (scene == "_Outro") reachedOutro_ = true;
    // After the outro the game rolls its credits and goes back to the title: the run is over there.
    if (reachedOutro_) {
        if (scene == "___TITLE" && !ZorlanLevels::IsLoading()) backAtTitle_ = true;
        return true;
    }
    if (tapFrames_ > 0) {  // finish a tap: down for two frames, then up
        if (--tapFrames_ == 0) state.SetPointer(false);
        return true;
    }
    if (now - lastNavigate_ < 1.0) return scene == "___TITLE" || scene == "__LEVELSELECT";
    // After a won chase, the level-complete panel's next-level button leads back to the map.
    if (ChaseSequence* chase = ChaseSequence::main.get().get(); chase && chase->winned && reported_) {
        const char* button = replayWon_ ? "LevelComplete_ReplayButton" : "LevelComplete_NextLevelButton";
        if (engine::UiClicks::ClickButtonNamed(button)) lastNavigate_ = now;
        return false;
    }
    if (scene == "___TITLE") {
        lastNavigate_ = now;
        for (const char* name : {"ConfirmYesButton", "ContinueButton", "NewGameButton"})
            if (engine::UiClicks::ClickButtonNamed(name)) break;
        return true;
    }
    if (scene != "__LEVELSELECT") return false;
    lastNavigate_ = now;
    auto* map = engine::FindObjectOfType<LevelSelectController>();
    if (!map || map->animationIsLockInput) return true;
    // The next level to play: the first open one not yet completed, or with every level done the
    // last one again, whose win leads to the ending.
    const auto levels = engine::FindObjectsOfType<LevelSelectable>();
    const auto done = [](const LevelSelectable& l) { return SaveMan::CurrentSave().GetLevel(*l.level).completed; };
    LevelSelectable* next = nullptr;
    for (LevelSelectable* level : levels)
        if (level->unlocked && level->level && !done(*level)) {
            next = level;
            break;
        }
    if (!next)
        for (LevelSelectable* level : levels)
            if (level->unlocked && level->level && level->level->isLastLevel) next = level;
    if (!next) return true;
    if (map->focusedLevel.get() == next) {
        engine::UiClicks::ClickButtonNamed("LevelSelect_PlayButton");
        return true;
    }
    // Another level's card is open: close it first, the map takes no taps behind it.
    if (map->focusedLevel) {
        engine::UiClicks::ClickButtonNamed("LevelSelect_ExitFocusButton");
        return true;
    }
    // Tap it on the map, as a player picks a level.
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return true;
    const engine::Vector3 p = camera->WorldToScreenPoint(next->transform().position() + engine::Vector3{0, 3, 0});
    if (p.z <= 0) return true;
    state.SetPointerPosition({p.x, p.y});
    state.SetPointer(true);
    tapFrames_ = 2;
    return true;
}

void AutoplayPilot::PressPanelButtons(double now) {
    // A player presses Play on the level's introduction, which holds the chase until then; one
    // press, then a moment to react.
    if (now - lastClick_ < 0.5) return;
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (chase && chase->gameObject().activeInHierarchy()) return;
    auto* play = engine::GameObject::Find("LevelIntro_PlayButton");
    if (!play || !play->activeInHierarchy() || !play->GetComponent<engine::Button>()) return;
    lastClick_ = now;
    if (useKeys) {
        // Play is the panel's only button: the focus lands on it and Return presses it.
        engine::Input::State().SetKey(engine::KeyCode::Return, true);
        return;
    }
    engine::UiClicks::ClickButtonNamed("LevelIntro_PlayButton");
}

void AutoplayPilot::WatchOutcome() {
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (chase && chase != chase_.get()) {
        // A new chase (a replay of the same level too).
        chase_ = chase;
        chaseScene_ = engine::SceneManager::GetActiveScene().name();
        reported_ = false;
        // The level's hazards and bushes are placed with it: looked up once, switched-off ones too
        // (scenery culling turns far ones off and on again).
        hazards_.clear();
        bushes_.clear();
        for (HazardSystem* h : engine::FindObjectsOfType<HazardSystem>(true)) hazards_.emplace_back(h);
        for (SimplePassiveHazard* b : engine::FindObjectsOfType<SimplePassiveHazard>(true)) bushes_.emplace_back(b);
    }
    if (reported_ || chaseScene_.empty()) return;
    const LevelStats& s = ChaseSequence::currentStats.get();
    if (chase && chase->winned && s.time > 0) {
        result_ = ChaseResult{chaseScene_, true, s.rating, s.birdsCollected, s.birdsMax, s.time};
        reported_ = true;
    } else if (!chase) {
        // The chase went away without a win: a failed checkpoint sends the player on.
        result_ = ChaseResult{chaseScene_, false, 0, s.birdsCollected, s.birdsMax, ChaseSequence::TimerRealtime};
        reported_ = true;
    }
}

void AutoplayPilot::TrackSpeed(const ChaserPlayer& player) {
    const double t = engine::Time::timeAsDouble;
    const float dist = player.splineRig->splineDist;
    if (lastTime_ >= 0 && t > lastTime_ + 1e-4) {
        const float measured = static_cast<float>((dist - lastDist_) / (t - lastTime_));
        speed_ = Mathf::Lerp(speed_, std::max(measured, 1.f), 0.2f);
    }
    lastDist_ = dist;
    lastTime_ = t;
}

float AutoplayPilot::DraftTarget(const ChaserPlayer& player, const ChasedBird* target) const {
    if (!target) return 0;
    // The marker of the target's contrail a little ahead of the bird: steering onto it drafts.
    const engine::Transform* rail = player.transform().parent();
    const ChasedBirdBehind* trail = target->birdBehind.get();
    float best = 1e9f, x = target->transform().localPosition.x;
    if (rail && trail) {
        const Vector3 here = player.transform().localPosition;
        for (const auto& ref : BirdBehindSphere::list.get()) {
            const BirdBehindSphere* marker = ref.get();
            if (!marker || marker->bird.get() != trail) continue;
            const Vector3 local = rail->InverseTransformPoint(marker->transform().position());
            const float ahead = local.z - here.z;
            if (ahead < 0.2f || ahead > 5) continue;
            const float score = std::abs(ahead - 1.2f);
            if (score < best) {
                best = score;
                x = local.x;
            }
        }
    }
    return x;
}

float AutoplayPilot::TunnelAhead(const ChaserPlayer& player) const {
    const SOTunnelZones* zones = player._boostDataSO;
    const engine::Spline* spline = player.splineRig ? player.splineRig->spline() : nullptr;
    constexpr float kNone = 1e9f;
    if (!zones || !spline || player.isBoosting() || player.isGlobalSpeedTricking) return kNone;
    if (zones->_endDN <= zones->_startDN || zones->_startDN == trickedWindow_) return kNone;
    if (zones->_startDN == swipedWindow_ && swipesInWindow_ >= skill_.swipesPerWindow) return kNone;
    const float dn = player.splineRig->GetCurrentDN(0);
    if (dn >= zones->_endDN) return kNone;
    // Only a window the bird can still line up for.
    const float ahead = std::max(0.f, (zones->_startDN - dn) * spline->length());
    return ahead < std::max(18.f, speed_ * 1.5f) ? ahead : kNone;
}

bool AutoplayPilot::WantsRail(const ChaserPlayer& player) const {
    return !player.isInRollZone && TunnelAhead(player) < 1e8f;
}

float AutoplayPilot::ImmunityLeft(const ChaserPlayer& player) const {
    float left = 0;
    if (player.isGlobalSpeedTricking) left = std::max(left, player.globalSpeedTrickTimer + 2);
    if (player.isBoosting()) {
        // A boost after a wild bird's tunnel lasts until a bird is reached: count on little of it.
        const float burn = player._isBoostingAfterWildBird ? 0.f : player.speedBoostBurnTank / player.speedBoostBurnRate;
        left = std::max(left, burn + 2);
    }
    if (player._stunImmunity && player._stunImmunity->_bool) left = std::max(left, player._unImmuneDelay);
    return left;
}

void AutoplayPilot::BlockHazards(const ChaserPlayer& player, const ChaseSequence& chase, std::vector<Blocked>& out) const {
    const engine::Spline* spline = chase.spline.get();
    if (!spline || !player.splineRig) return;
    const ChaserSplineRig& rig = *player.splineRig;
    const Vector3 here = player.transform().position();
    const float py = player.transform().localPosition.y;
    const float lookahead = std::max(28.f, speed_ * 2.5f);
    const float immune = ImmunityLeft(player);
    // A tunnel ahead that opens before a danger is the way past it: its trick makes the bird immune.
    const float tunnelStart = TunnelAhead(player);
    for (const engine::Ref<HazardSystem>& ref : hazards_) {
        HazardSystem* h = ref.get();
        if (!h || h->_hazzardTriggred || !h->isActiveAndEnabled()) continue;
        if (Vector3::Distance(h->transform().position(), here) > lookahead + 40) continue;
        const CourseSpot anchor = SpotOf(*spline, rig, h->transform().position());
        const float r = h->_dangerZoneSize + kMargin;
        if (anchor.along < -30 || anchor.along > lookahead + 25) continue;
        const bool waiting = h->_usesPreceder && !h->didPreced;
        float startsIn = 0;
        if (waiting && h->_precederTransform) {
            const float gap = Vector3::Distance(h->_precederTransform->position(), here) - h->_starterRange;
            startsIn = std::max(0.f, gap) / speed_;
        }
        // Where the sphere is while the bird passes it: sampled over the time the bird spends
        // level with the sphere (a few moments before and after for a moving one).
        const int samples = h->_shouldMove ? 7 : 1;
        for (int i = 0; i < samples; ++i) {
            const float spread = samples == 1 ? 0.f : (static_cast<float>(i) / (samples - 1) - 0.5f) * 2;
            // The later the bird gets there, the less sure the time is.
            const float tNear = std::max(0.f, anchor.along / speed_);
            const float tArrive = tNear + spread * (r / speed_ + 0.05f + 0.1f * tNear);
            const CourseSpot spot = SpotOf(*spline, rig, PredictZone(*h, tArrive, startsIn, waiting));
            if (spot.along < -r || spot.along > lookahead + r) continue;
            // Immune all the way past it, unless a bird will trigger its trick tunnel first (which
            // takes the immunity away).
            const bool takesImmunity = h->_isActiveGesture && !h->_farted;
            if (!takesImmunity && immune > (spot.along + r) / speed_ + 0.2f) continue;
            if (tunnelStart < spot.along - r - 2 && !takesImmunity) continue;
            const float dy = h->_ignoreY ? 0.f : spot.y - py;
            if (std::abs(dy) >= r) continue;
            const float half = std::sqrt(r * r - dy * dy);
            out.push_back({spot.x - half, spot.x + half, spot.along});
        }
    }
}

void AutoplayPilot::BlockBushes(const ChaserPlayer& player, const ChaseSequence& chase, std::vector<Blocked>& out) const {
    const engine::Spline* spline = chase.spline.get();
    if (!spline || !player.splineRig) return;
    const Vector3 here = player.transform().position();
    const float py = player.transform().localPosition.y;
    const float lookahead = std::max(28.f, speed_ * 2.5f);
    const float immune = ImmunityLeft(player);
    const float tunnelStart = TunnelAhead(player);
    for (const engine::Ref<SimplePassiveHazard>& ref : bushes_) {
        SimplePassiveHazard* bush = ref.get();
        if (!bush || bush->triggered || !bush->gameObject().activeInHierarchy()) continue;
        const auto* sphere = bush->GetComponent<engine::SphereCollider>();
        if (!sphere) continue;
        const engine::Transform& t = bush->transform();
        const Vector3 centre = t.TransformPoint(sphere->center);
        if (Vector3::Distance(centre, here) > lookahead + 20) continue;
        const Vector3 s = t.lossyScale();
        const float r = sphere->radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}) + kPlayerRadius + 0.25f;
        const CourseSpot spot = SpotOf(*spline, *player.splineRig, centre);
        if (spot.along < -r || spot.along > lookahead) continue;
        if (immune > (spot.along + r) / speed_ + 0.2f) continue;
        if (tunnelStart < spot.along - r - 2) continue;
        const float dy = spot.y - py;
        if (std::abs(dy) >= r) continue;
        const float half = std::sqrt(r * r - dy * dy);
        out.push_back({spot.x - half, spot.x + half, spot.along});
    }
}

float AutoplayPilot::FreeLane(float wanted, float current, float previous, float lo, float hi,
                              const std::vector<Blocked>& blocked) {
    // The free stretches of the lane: what the blocked stretches leave of [lo, hi].
    std::vector<Blocked> sorted = blocked;
    std::sort(sorted.begin(), sorted.end(), [](const Blocked& a, const Blocked& b) { return a.from < b.from; });
    struct Gap {
        float from, to;
        bool fromDanger, toDanger;  // which ends are a danger's edge rather than the lane's
    };
    std::vector<Gap> gaps;
    float start = lo;
    bool startDanger = false;
    for (const Blocked& b : sorted) {
        if (b.from > start) gaps.push_back({start, std::min(b.from, hi), startDanger, b.from < hi});
        if (b.to > start) {
            start = b.to;
            startDanger = true;
        }
        if (start >= hi) break;
    }
    if (start < hi) gaps.push_back({start, hi, startDanger, false});
    std::erase_if(gaps, [](const Gap& g) { return g.to - g.from < 0.1f; });
    if (gaps.empty()) return Mathf::Clamp(wanted, lo, hi);

    // Close to something that stuns, stay in the gap the bird is in: crossing would mean flying
    // through it.
    const bool close = std::any_of(blocked.begin(), blocked.end(), [](const Blocked& b) { return b.ahead < kCommitDistance; });
    float best = Mathf::Clamp(wanted, lo, hi), bestCost = 1e9f;
    for (const Gap& g : gaps) {
        // Not on the very edge of a danger: its place is a guess.
        const float inset = std::min(0.25f, (g.to - g.from) * 0.5f);
        const float x = Mathf::Clamp(wanted, g.from + (g.fromDanger ? inset : 0.f), g.to - (g.toDanger ? inset : 0.f));
        const bool here = current >= g.from && current <= g.to;
        if (close && here) return x;
        // Keep to the stretch chosen before rather than swapping sides on every new guess.
        const bool kept = previous >= g.from && previous <= g.to;
        const float cost = std::abs(x - wanted) + 0.5f * std::abs(x - current) + (kept ? 0.f : 1.5f);
        if (cost < bestCost) {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}

void AutoplayPilot::Steer(engine::InputState& state) {
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    ChaseSequence* chase = ChaseSequence::main.get().get();
    if (!player || !chase || !player->splineRig || !chase->gameObject().activeInHierarchy() || chase->winned) {
        if (held_) state.SetPointer(false);
        held_ = false;
        ReleaseSteerKeys(state);
        lastTime_ = -1;
        return;
    }
    TrackSpeed(*player);

    // The lane as the player's bird has it: narrower around a bird it is level with.
    ChasedBird* target = player->targetBird.get();
    if (target && target->isFlocked()) target = nullptr;
    float centre = 0, half = player->width;
    if (target && target->splineRig) {
        const float t = Mathf::Clamp01((target->splineRig->splineDist - player->splineRig->splineDist) * 0.25f);
        centre = Mathf::SmoothStep(target->transform().localPosition.x, 0, t);
        half = Mathf::SmoothStep(1, player->width, t);
    }
    const float lo = centre - half + 0.1f, hi = centre + half - 0.1f;

    float wanted = WantsRail(*player) ? 0.f : DraftTarget(*player, target);
    std::vector<Blocked> blocked;
    BlockHazards(*player, *chase, blocked);
    BlockBushes(*player, *chase, blocked);
    wanted = FreeLane(wanted, player->transform().localPosition.x, lastWanted_, lo, hi, blocked);
    lastWanted_ = wanted;
    wanted = Delayed(engine::Time::unscaledTimeAsDouble, wanted);

    // A held pointer offset u from the middle drives the sideways speed toward 15 u; moving it adds
    // a push of its own, so aim at the speed wanted, damped by the speed there is.
    const float x = player->transform().localPosition.x;
    const float speed = Mathf::Clamp((wanted - x) * skill_.steerGain - player->xVelocity * skill_.steerDamping, -7.f, 7.f);
    pointerX_ = Mathf::Clamp(0.5f + speed / 15.f, 0.02f, 0.98f);
    if (useKeys) {
        SteerWithKeys(state, pointerX_ - 0.5f);
        return;
    }
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    state.SetPointerPosition({pointerX_ * w, 0.3f * h});
    if (!held_) state.SetPointer(true);
    held_ = true;
}

void AutoplayPilot::Swipe(double now) {
    ChaserPlayer* player = ChaserPlayer::main.get().get();
    if (pendingSwipe_ && now >= pendingSwipe_->first) {
        // A swipe the sensor does not recognise is lost.
        if (skill_.missedSwipes <= 0 || rng_.Range(0.f, 1.f) >= skill_.missedSwipes)
            SwipeOnce(pendingSwipe_->second);
        pendingSwipe_.reset();
        lastSwipe_ = now;
    }
    if (pendingSwipe_) return;
    // A ring waits for its swipe: answer it the way it asks.
    if (player && (player->waitForBoost || player->waitForTrick)) {
        if (now - lastSwipe_ < 0.35) return;
        lastSwipe_ = now;
        QueueSwipe(now, player->waitForBoostIsDirectional == SwipeDir::Left ? -1 : +1);
        return;
    }
    if (!player || !player->splineRig || !player->_boostDataSO) return;
    const SOTunnelZones& zones = *player->_boostDataSO;
    if (player->isBoosting() || player->isGlobalSpeedTricking) {
        // The trick started: this window is done.
        if (player->isInRollZone) trickedWindow_ = zones._startDN;
        return;
    }
    if (!player->isInRollZone || zones._startDN == trickedWindow_ || now - lastSwipe_ < 0.35) return;
    // A swipe that did not trick (it went astray) is tried again, a few times.
    if (zones._startDN != swipedWindow_) {
        swipedWindow_ = zones._startDN;
        swipesInWindow_ = 0;
    }
    // A tutorial that holds the world still waits for the swipe: keep trying.
    if (swipesInWindow_ >= skill_.swipesPerWindow && engine::Time::timeScale > 0.05f) return;
    ++swipesInWindow_;
    lastSwipe_ = now;
    QueueSwipe(now, zones._dir == SwipeDir::Left ? -1 : +1);
}

float AutoplayPilot::Reaction(double now) {
    if (skill_.reactionMax <= 0) return 0;
    if (now - reactionDrawn_ > 1.5) {
        reaction_ = rng_.Range(skill_.reactionMin, skill_.reactionMax);
        reactionDrawn_ = now;
    }
    return reaction_;
}

float AutoplayPilot::Delayed(double now, float wanted) {
    const float lag = Reaction(now);
    if (lag <= 0) return wanted;
    seen_.emplace_back(now, wanted);
    // The newest decision at least a reaction time old; the oldest one until there is one.
    while (seen_.size() > 1 && seen_[1].first <= now - lag) seen_.pop_front();
    return seen_.front().second;
}

void AutoplayPilot::QueueSwipe(double now, int direction) {
    const float lag = Reaction(now);
    if (lag <= 0 && skill_.missedSwipes <= 0) {
        SwipeOnce(direction);
        return;
    }
    pendingSwipe_ = std::pair{now + lag, direction};
}

void AutoplayPilot::SwipeOnce(int direction) {
    if (useKeys) {
        engine::Input::State().SetKey(direction < 0 ? engine::KeyCode::Q : engine::KeyCode::E, true);
        return;
    }
    engine::DesktopGestureSensor::Current().QueueSwipe(direction);
}

void AutoplayPilot::SteerWithKeys(engine::InputState& state, float offset) {
    // A key steers like a thumb held a fixed way off the centre: hold it while the pointer would
    // sit clearly to that side, and let go near the middle.
    const float hold = ChaserPlayer::kKeySteerReach * 0.25f;
    int want = offset > hold ? 1 : offset < -hold ? -1 : 0;
    // A lesson that stops the world until the player steers gets a little steering, both ways.
    if (want == 0 && TimeMan::onboardingTimescale < 0.5f)
        want = static_cast<int>(engine::Time::unscaledTime * 4) % 2 ? 1 : -1;
    if (want == keySteer_) return;
    ReleaseSteerKeys(state);
    if (want != 0) state.SetKey(want < 0 ? engine::KeyCode::Left : engine::KeyCode::Right, true);
    keySteer_ = want;
}

void AutoplayPilot::ReleaseSteerKeys(engine::InputState& state) {
    if (keySteer_ < 0) state.SetKey(engine::KeyCode::Left, false);
    if (keySteer_ > 0) state.SetKey(engine::KeyCode::Right, false);
    keySteer_ = 0;
}

}  // namespace app
