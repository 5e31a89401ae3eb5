#pragma once
// TweenRunner: the World service that owns and advances every tween, on World::Phase::Tweens.
//
// Each step advances the tweens that existed when the step began, in the order they were made (so
// when two tweens drive one property, the later one's write wins each frame); a tween made during
// the step, e.g. in a completion callback, first moves on the next step. A tween reads its start
// value when it begins (after its delay), lands exactly on its end value when its time is up, then
// runs its completion once. A duration of 0 ends on the first step. A tween whose target (or
// owner) was destroyed ends silently. Game code uses the Tween functions (tween.h).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/tween/ease.h"

namespace engine {

// What a tween drives. Begin reads the start value; Apply writes the value at progress k
// (the eased share of the change). Both return false once the target is gone.
class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual bool Begin() = 0;
    virtual bool Apply(float k) = 0;
};

class TweenRunner : public WorldService {
public:
    struct Record {
        uint64_t id = 0;
        std::unique_ptr<TweenDriver> driver;
        Ref<Object> owner;       // the tween ends when this dies (unless unowned)
        bool owned = false;
        Ref<GameObject> object;  // what Cancel(object) and IsTweening(object) match
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        Ease ease = Ease::Linear;
        bool unscaled = false;
        bool started = false;
        bool done = false;
        std::function<void()> onComplete;
    };

    TweenRunner();
    ~TweenRunner() override;

    // `owner` may be null: the tween then lives until it ends or is cancelled by handle.
    uint64_t Add(std::unique_ptr<TweenDriver> driver, Object* owner, float duration);
    // The live record of a tween, or nullptr once it finished or was cancelled.
    Record* Find(uint64_t id);

    void Cancel(uint64_t id);
    void Cancel(const GameObject* object);
    void CancelAll();
    bool IsTweening(const GameObject* object) const;
    size_t activeCount() const;

    void Step();

private:
    std::vector<Record> active_;   // ascending ids
    std::vector<Record> pending_;  // made since the last step began; ascending ids, above active_'s
    uint64_t lastId_ = 0;
    World::HookId hook_ = 0;
};

}  // namespace engine
