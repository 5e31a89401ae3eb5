#pragma once
// Animator: plays an AnimatorController — per layer a current state (and, during a cross-fade, a
// next one) with their times, driven by parameters the game sets.
//
// Each frame, after Update and the routines (the animation step, World::Phase::Tweens), every
// enabled animator on an active object advances by the frame time (scaled, or unscaled with
// UpdateMode::UnscaledTime) times `speed`. A layer that is not cross-fading first advances its
// state, then tries its transitions: those from any state first, then the current state's own,
// in the controller's order; the first whose exit time and conditions hold starts, and the
// triggers it tested are used up. A cross-fade runs to its end before the layer tries further
// transitions (Play and CrossFade may still interrupt it). Triggers stay set until a transition
// uses them or ResetTrigger clears them.
//
// Nothing is drawn here: posing code reads the states, their normalized times, the cross-fade
// weight and the layer weights. Names are matched by StringToHash; an unknown parameter or state
// is a logged warning (once per name and animator), never a crash.
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/core/behaviour.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;        // empty when the layer has no such state
    int shortNameHash = 0;   // StringToHash(name); 0 when there is no state
    // Cycles played since the state started: 1.5 is one and a half. It keeps growing past 1 in a
    // state that does not loop (the pose holds its last frame).
    float normalizedTime = 0;
    float length = 0;  // seconds of one cycle at speed 1
    float speed = 1;   // the state's speed times its speed parameter
    bool loop = false;

    bool IsName(std::string_view stateName) const { return !name.empty() && name == stateName; }
    bool valid() const { return shortNameHash != 0; }
    // Where in its cycle the pose is, 0..1: the fraction of normalizedTime when looping, else
    // normalizedTime clamped.
    float cycleTime() const;
};

struct AnimatorTransitionInfo {
    bool active = false;
    // Progress of the cross-fade 0..1, which is also the blend weight of the next state.
    float normalizedTime = 0;
    float duration = 0;  // seconds
};

class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    explicit Animator(const AnimatorController* controller = nullptr);

    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;
    // Keep states and parameters across a deactivation; by default re-enabling starts afresh.
    bool keepAnimatorStateOnDisable = false;

    const AnimatorController* runtimeAnimatorController() const { return controller_; }
    // Switches controller and starts afresh (default states, initial parameter values).
    void SetController(const AnimatorController* controller);
    // Default states and initial parameter values.
    void Rebind();

    // A stable 32-bit id of a name (FNV-1a), for the id overloads below. 0 is never returned.
    static int StringToHash(std::string_view name);

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    void SetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), true, name); }
    void SetTrigger(int id) { SetTriggerValue(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTriggerValue(StringToHash(name), false, name); }
    void ResetTrigger(int id) { SetTriggerValue(id, false, {}); }
    // Set and not yet used by a transition.
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return FindParameter(StringToHash(name)) >= 0; }

    // Jumps to a state, ending any cross-fade. layer -1: the first layer that has the state.
    // normalizedTime -infinity: keep the state's time if it is already playing, else start it at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Cross-fades from the current state (the weightier one if already fading) to `state`, over a
    // fraction of the current state's length; the new state starts at normalizedTimeOffset (0
    // when -infinity). A zero duration is a Play.
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    // The same with the duration in seconds.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1,
                              float normalizedTimeOffset = kKeepTime);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state being faded to; invalid (hash 0) when the layer is not cross-fading.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool HasState(int layer, int stateHash) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    // Clamped to 0..1.
    void SetLayerWeight(int layer, float weight);

    // Advances every layer by deltaTime seconds (times `speed`). The animation step calls it each
    // frame; tests and tools may call it directly.
    void Advance(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;
    ~Animator() override;

private:
    struct Value {
        int hash;
        AnimatorParameterType type;
        float f;
        int i;
        bool b;
    };
    struct Condition {
        int param;  // index into values_, or -1 when unknown (never holds)
        ConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        const AnimatorTransition* source;
    };
    struct Slot {
        int state = -1;
        float time = 0;  // normalized
    };
    struct Layer {
        const AnimatorLayer* source;
        std::vector<int> stateHashes;
        std::vector<int> speedParams;  // per state: index into values_, or -1
        std::vector<Transition> transitions;
        Slot current, next;
        bool fading = false;
        float fadeElapsed = 0, fadeDuration = 0;
        float weight = 1;
    };

    void SetFloat(int id, float value, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    void SetInteger(int id, int value, std::string_view name);
    int GetInteger(int id, std::string_view name) const;
    void SetBool(int id, bool value, std::string_view name);
    bool GetBool(int id, std::string_view name) const;
    void SetTriggerValue(int id, bool value, std::string_view name);
    int FindParameter(int hash) const;
    // The parameter of that type, or nullptr after a warning.
    Value* Param(int id, AnimatorParameterType type, std::string_view name, const char* action);
    const Value* Param(int id, AnimatorParameterType type, std::string_view name, const char* action) const;
    void WarnOnce(int key, const std::string& text) const;

    float StateSpeed(const Layer& layer, int state) const;
    void AdvanceSlot(const Layer& layer, Slot& slot, float dt) const;
    bool ConditionsHold(const Transition& t) const;
    void TryTransitions(Layer& layer, float previousTime);
    void StartFade(Layer& layer, int state, float seconds, float offset);
    // Resolves (state, layer) to indices; false after a warning.
    bool Resolve(int stateHash, int& layer, int& state, std::string_view name, const char* action) const;
    AnimatorStateInfo Info(const Layer& layer, const Slot& slot) const;

    const AnimatorController* controller_ = nullptr;
    std::vector<Value> values_;
    std::vector<Layer> layers_;
    bool wasDisabled_ = false;
    mutable std::vector<int> warned_;
};

}  // namespace engine
