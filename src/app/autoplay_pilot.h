#pragma once
// AutoplayPilot: plays chase levels through the inputs a player has. It holds and drags the
// primary pointer to steer, swipes through the gesture sensor, and presses the level panels'
// buttons by name. It reads the scene to decide and never writes game state.
//
// Each frame it picks a sideways place in the lane, in this order of weight:
//   1. stay out of every danger sphere and bush it would meet in the next seconds (where a moving
//      hazard will be when the bird gets there), unless the bird will still be immune then or a
//      tunnel opens before it (the trick there makes the bird immune);
//   2. ahead of and inside a tunnel window it has not tricked in yet, fly on the rail, where the
//      roll zone is;
//   3. otherwise draft: the contrail marker of the target bird just ahead of the player's bird.
// It swipes in the roll zone, the way the tunnel asks (right for an open one), once per window,
// trying again a few times only if the trick did not start, and answers a ring's wait the way it
// asks.
//
// The expert does all this at once and exactly. The novice plays with a person's limits: it acts
// on what it saw a reaction time ago (0.3-0.5 s, drawn anew every so often), steers with too much
// gain and too little damping so that it overshoots, and a fixed share of its swipes are not
// recognised (drawn from the run's seed, so a seed replays the same run).
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/input.h"
#include "platform/core/ref.h"
#include "platform/math/random.h"

class ChaserPlayer;
class ChaseSequence;
class ChasedBird;
class HazardSystem;
class SimplePassiveHazard;

namespace app {

struct ChaseResult {
    std::string scene;
    bool won = false;
    int stars = 0;
    int birds = 0;
    int birdsMax = 0;
    float time = 0;
    std::string Line() const;  // "RESULT scene=Forest_1 won=1 stars=3 birds=4/4 time=95.2"
};

class AutoplayPilot : public engine::InputSource {
public:
    // The pilot plays with the keyboard alone: it holds the steering keys (← →) instead of the
    // pointer, presses the swipe keys (Q, E) instead of swiping through the sensor, and presses
    // Return on the level's Play button. Chase levels only (it does not walk the map).
    bool useKeys = false;
    struct Skill {
        float reactionMin = 0, reactionMax = 0;  // seconds between seeing and acting
        float steerGain = 3, steerDamping = 0.15f;  // pointer speed per metre off, per m/s of sideways speed
        float missedSwipes = 0;                  // share of swipes that are not recognised
        int swipesPerWindow = 3;                 // tries in one tunnel
    };
    static Skill Expert() { return {}; }
    static Skill Novice() { return {0.3f, 0.5f, 5.5f, 0.f, 0.3f, 2}; }

    explicit AutoplayPilot(Skill skill = Expert(), std::uint64_t seed = 1) : skill_(skill), rng_(seed) {}

    void Sample(engine::InputState& state, double unscaledTime) override;

    // The result of the chase that just ended, once; empty otherwise.
    std::optional<ChaseResult> TakeResult();
    // The whole game has been played: the outro is on.
    bool reachedOutro() const { return reachedOutro_; }
    // After the outro, the credits have rolled and the title is back.
    bool backAtTitle() const { return backAtTitle_; }
    // After a won chase, press the level-complete panel's Replay button instead of Next: the
    // same level again and again (a soak of one level in one process).
    void ReplayWonLevels(bool replay) { replayWon_ = replay; }

    // A stretch of the lane (local x, from the rail) that the bird must keep out of.
    struct Blocked {
        float from = 0, to = 0;
        float ahead = 0;  // how far ahead along the course the danger is
    };
    // Where to fly in the lane [lo, hi]: the place nearest to `wanted` outside every blocked
    // stretch, not far from `current`, and preferably in the free stretch that holds `previous`
    // (the last choice); close to a danger, only in the free stretch the bird is already in.
    // `wanted` clamped to the lane when nothing is free.
    static float FreeLane(float wanted, float current, float previous, float lo, float hi,
                          const std::vector<Blocked>& blocked);

private:
    void PressPanelButtons(double now);
    // Outside a chase: the title's start button and the map's level markers and Play button.
    bool Navigate(engine::InputState& state, double now);
    void WatchOutcome();
    void Steer(engine::InputState& state);
    void Swipe(double now);
    void TrackSpeed(const ChaserPlayer& player);

    float DraftTarget(const ChaserPlayer& player, const ChasedBird* target) const;
    // How far ahead a tunnel window opens that the bird has not tricked in yet and can still line
    // up for (0 inside it); a huge number when there is none.
    float TunnelAhead(const ChaserPlayer& player) const;
    bool WantsRail(const ChaserPlayer& player) const;
    // Seconds for which the bird stays immune from now (0 when it is not).
    float ImmunityLeft(const ChaserPlayer& player) const;
    void BlockHazards(const ChaserPlayer& player, const ChaseSequence& chase, std::vector<Blocked>& out) const;
    void BlockBushes(const ChaserPlayer& player, const ChaseSequence& chase, std::vector<Blocked>& out) const;

    void SwipeOnce(int direction);  // -1 left, +1 right
    void SteerWithKeys(engine::InputState& state, float offset);
    void ReleaseSteerKeys(engine::InputState& state);

    // The novice's lag: what it decided, acted on a reaction time later.
    float Reaction(double now);
    float Delayed(double now, float wanted);
    void QueueSwipe(double now, int direction);

    Skill skill_;
    engine::RandomStream rng_;
    float reaction_ = 0;
    double reactionDrawn_ = -10;
    std::deque<std::pair<double, float>> seen_;  // (time, wanted lane place), oldest first
    std::optional<std::pair<double, int>> pendingSwipe_;  // (when, direction)
    bool held_ = false;
    int keySteer_ = 0;  // the steering key held in keys mode: -1 left, +1 right
    float pointerX_ = 0.5f;
    float lastWanted_ = 0;
    double lastClick_ = -10;
    double lastSwipe_ = -10;
    // Tunnel windows by their start: the one tricked in last, and the one swiped in last.
    float trickedWindow_ = -1;
    float swipedWindow_ = -1;
    int swipesInWindow_ = 0;
    float speed_ = 10;              // forward speed along the course, units per scaled second
    float lastDist_ = 0;
    double lastTime_ = -1;
    engine::Ref<ChaseSequence> chase_;  // the chase being watched
    std::vector<engine::Ref<HazardSystem>> hazards_;  // the chase's, looked up when it starts
    std::vector<engine::Ref<SimplePassiveHazard>> bushes_;
    std::string chaseScene_;
    bool reported_ = false;
    std::optional<ChaseResult> result_;
    bool reachedOutro_ = false;
    bool backAtTitle_ = false;
    bool replayWon_ = false;
    int tapFrames_ = 0;  // > 0 while a tap on the map is held
    double lastNavigate_ = -10;
};

}  // namespace app
