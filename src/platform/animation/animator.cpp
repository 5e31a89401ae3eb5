/*
 * Turns a controller's layers, states and parameters into runtime tables and plays them. Rebind
 * resolves names to hashes and indices once, so the frame path from Advance through TryTransitions
 * to StartFade mostly works with indices. The setters write values_, which transition conditions
 * and state speeds read at the next Advance. Play and the cross-fade calls change the same layer
 * slots from outside that path. The tables also keep pointers into the controller, so it must stay
 * alive and unmoved while in use, and an edit to its lists needs a Rebind.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/animation/animation_system.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace engine {

namespace {
const char* ParameterTypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

// A looping time of 2.25 gives 0.25, and exactly 1 wraps to 0. Because floor rounds down, a
// looping state played backwards to -0.25 gives 0.75. Without looping, 2.25 stays at 1.
float AnimatorStateInfo::cycleTime() const {
    if (loop) return normalizedTime - std::floor(normalizedTime);
    return std::clamp(normalizedTime, 0.0f, 1.0f);
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, so a name hashes alike whether
        // char is signed or not.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    if (h == 0) h = 1;  // 0 means "no state"
    // About half of all hashes become negative ints, so compare ids for equality and don't test
    // their sign.
    return static_cast<int>(h);
}

Animator::Animator(const AnimatorController* controller) : controller_(controller) { Rebind(); }

void Animator::SetController(const AnimatorController* controller) {
    controller_ = controller;
    Rebind();
}

// Starts from empty tables, so weights set by SetLayerWeight and running fades are lost too.
// Without a controller the tables stay empty and layerCount() is 0.
void Animator::Rebind() {
    values_.clear();
    layers_.clear();
    if (!controller_) return;
    // Parameters come first: the speed parameters and conditions below are looked up in values_.
    for (const AnimatorParameter& p : controller_->parameters)
        values_.push_back({StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const AnimatorLayer& src : controller_->layers) {
        Layer layer;
        layer.source = &src;
        layer.weight = std::clamp(src.defaultWeight, 0.0f, 1.0f);
        for (const AnimatorState& s : src.states) {
            layer.stateHashes.push_back(StringToHash(s.name));
            // An unknown speed parameter also becomes -1, and StateSpeed then uses the state's own
            // speed.
            layer.speedParams.push_back(s.speedParameter.empty() ? -1 : FindParameter(StringToHash(s.speedParameter)));
        }
        for (const AnimatorTransition& t : src.transitions) {
            Transition rt{t.from.empty() ? -1 : src.FindState(t.from), src.FindState(t.to), {}, &t};
            // FindState gives -1 for an unknown source name, the same number that stands for any
            // state. Testing the name itself keeps such a transition from firing from everywhere.
            if (rt.to < 0 || (!t.from.empty() && rt.from < 0)) continue;  // Validate() reports these
            // A condition on an unknown parameter is kept with index -1. Dropping it would let the
            // transition fire on its remaining conditions.
            for (const AnimatorCondition& c : t.conditions)
                rt.conditions.push_back({FindParameter(StringToHash(c.parameter)), c.mode, c.threshold});
            layer.transitions.push_back(std::move(rt));
        }
        // The index is -1 for a layer without states; AdvanceSlot, TryTransitions and Info each
        // check for that.
        layer.current.state = src.defaultStateIndex();
        layers_.push_back(std::move(layer));
    }
}

// ---------------------------------------------------------------- parameters

int Animator::FindParameter(int hash) const {
    // With duplicate names the first entry is found, so later ones can't be reached.
    for (size_t i = 0; i < values_.size(); ++i)
        if (values_[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Parameters, states and missing layers share one list of keys, so a second problem with the same
// key stays silent whatever call caused it. Key 0 marks the missing controller, as StringToHash
// never yields 0. Rebind does not clear the list.
void Animator::WarnOnce(int key, const std::string& text) const {
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Debug::LogWarning("Animator on '" + gameObject().name + "': " + text);
}

// Checks controller, then existence, then type, and warns at the first that fails. The name only
// makes the message readable: callers that have just an id pass an empty one and get a label such
// as #42.
const Animator::Value* Animator::Param(int id, AnimatorParameterType type, std::string_view name,
                                       const char* action) const {
    const std::string label = name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
    if (!controller_) {
        WarnOnce(0, std::string(action) + " " + label + " but it has no controller");
        return nullptr;
    }
    const int i = FindParameter(id);
    if (i < 0) {
        WarnOnce(id, std::string(action) + ": no parameter " + label);
        return nullptr;
    }
    if (values_[i].type != type) {
        WarnOnce(id, std::string(action) + ": parameter " + label + " is a " + ParameterTypeName(values_[i].type) + ", not a " +
                         ParameterTypeName(type));
        return nullptr;
    }
    return &values_[i];
}
// Casting const away is sound here because this overload runs on a non-const Animator, whose
// values_ are not const either.
Animator::Value* Animator::Param(int id, AnimatorParameterType type, std::string_view name, const char* action) {
    return const_cast<Value*>(std::as_const(*this).Param(id, type, name, action));
}

// After a failed lookup the setters change nothing, while the getters return 0 or false.
void Animator::SetFloat(int id, float value, std::string_view name) {
    if (Value* v = Param(id, AnimatorParameterType::Float, name, "SetFloat")) v->f = value;
}
float Animator::GetFloat(int id, std::string_view name) const {
    const Value* v = Param(id, AnimatorParameterType::Float, name, "GetFloat");
    return v ? v->f : 0.0f;
}
void Animator::SetInteger(int id, int value, std::string_view name) {
    if (Value* v = Param(id, AnimatorParameterType::Int, name, "SetInteger")) v->i = value;
}
int Animator::GetInteger(int id, std::string_view name) const {
    const Value* v = Param(id, AnimatorParameterType::Int, name, "GetInteger");
    return v ? v->i : 0;
}
void Animator::SetBool(int id, bool value, std::string_view name) {
    if (Value* v = Param(id, AnimatorParameterType::Bool, name, "SetBool")) v->b = value;
}
bool Animator::GetBool(int id, std::string_view name) const {
    const Value* v = Param(id, AnimatorParameterType::Bool, name, "GetBool");
    return v && v->b;
}
// Triggers live in the same field as bools, which lets ConditionMode::If test both kinds. The
// action text makes the warning name the call the game made.
void Animator::SetTriggerValue(int id, bool value, std::string_view name) {
    if (Value* v = Param(id, AnimatorParameterType::Trigger, name, value ? "SetTrigger" : "ResetTrigger")) v->b = value;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* v = Param(StringToHash(name), AnimatorParameterType::Trigger, name, "IsTriggerSet");
    return v && v->b;
}

// ---------------------------------------------------------------- playback

float Animator::StateSpeed(const Layer& layer, int state) const {
    // The parameter scales the state's speed: speed 2 with a parameter of 0.5 plays at 1. A
    // negative product plays backwards. The state index must be valid, as it isn't checked here.
    float s = layer.source->states[state].speed;
    const int p = layer.speedParams[state];
    // The type test is needed because Rebind resolves the name without looking at its type.
    if (p >= 0 && values_[p].type == AnimatorParameterType::Float) s *= values_[p].f;
    return s;
}

void Animator::AdvanceSlot(const Layer& layer, Slot& slot, float dt) const {
    if (slot.state < 0) return;
    const float length = layer.source->states[slot.state].length;
    // Converts seconds to cycles: 0.1 s in a 2 s state at speed 1 adds 0.05. A length of 0 leaves
    // the time alone, which avoids a division by zero.
    if (length > 0) slot.time += dt * StateSpeed(layer, slot.state) / length;
}

// All conditions must hold, so an empty list holds at once and leaves the decision to the exit
// time, if there is one.
bool Animator::ConditionsHold(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        if (c.param < 0) return false;
        const Value& v = values_[c.param];
        const bool isInt = v.type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If: holds = v.b; break;
            case ConditionMode::IfNot: holds = !v.b; break;
            case ConditionMode::Greater: holds = number > c.threshold; break;
            case ConditionMode::Less: holds = number < c.threshold; break;
            // The threshold is a float, so it is rounded to the nearest int first: 2.9999 matches
            // 3. On a parameter that isn't an int, Equals and NotEqual are both false.
            case ConditionMode::Equals: holds = isInt && v.i == static_cast<int>(std::lround(c.threshold)); break;
            case ConditionMode::NotEqual: holds = isInt && v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!holds) return false;
    }
    return true;
}

namespace {
// Frame times add up in floats: a state that should be exactly at its end may read 0.99999994.
constexpr float kTimeSlack = 1e-5f;

// Has the state's time reached the exit time? Below 1 on a looping state the exit time comes back
// every cycle: the window runs from it to the end of the cycle, and a long step that jumps over a
// whole window still counts.
bool ExitTimeReached(float exitTime, bool loop, float before, float now) {
    // Here the exit time counts cycles from the start of the state, so 2.5 on a looping state
    // means halfway through the third cycle.
    if (!loop || exitTime >= 1) return now >= exitTime - kTimeSlack;
    const float e = exitTime - kTimeSlack;
    // Inside the window: with exit time 0.75, a time of 1.8 has the fraction 0.8 and passes.
    if (now - std::floor(now) >= e) return true;
    // Catches a jumped window by counting exit points passed. With exit time 0.75, a step from 0.5
    // to 1.2 ends at fraction 0.2, but the floors go from -1 to 0, so it counts.
    return std::floor(now - e) > std::floor(before - e);
}
}  // namespace

// Starts at most one transition per call. previousTime is the state's time before this step, which
// the exit time test needs to notice a window that was jumped over.
void Animator::TryTransitions(Layer& layer, float previousTime) {
    const int current = layer.current.state;
    if (current < 0) return;
    const AnimatorState& state = layer.source->states[current];
    // Any-state transitions first, then the current state's own, each in the controller's order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : layer.transitions) {
            if (pass == 0 ? t.from != -1 : t.from != current) continue;
            // Without this test, an any-state transition whose conditions stay true would keep
            // restarting its own destination.
            if (t.from == -1 && !t.source->canTransitionToSelf && t.to == current) continue;
            if (t.source->hasExitTime &&
                !ExitTimeReached(t.source->exitTime, state.loop, previousTime, layer.current.time))
                continue;
            if (!ConditionsHold(t)) continue;
            // Triggers are cleared only after every condition has held, so a transition that fails
            // leaves them set. No index can be -1 here, since ConditionsHold rejects those. Values
            // are shared by the layers, so a trigger used by one layer is gone for the layers
            // after it in the same Advance.
            for (const Condition& c : t.conditions)
                if (values_[c.param].type == AnimatorParameterType::Trigger) values_[c.param].b = false;
            // A relative duration is a fraction of the state being left: 0.25 of a 2 s state is
            // 0.5 s.
            const float seconds = t.source->fixedDuration ? t.source->duration : t.source->duration * state.length;
            StartFade(layer, t.to, seconds, t.source->offset);
            return;
        }
    }
}

void Animator::StartFade(Layer& layer, int state, float seconds, float offset) {
    // Written as a negation so that NaN takes the immediate jump too, along with zero and negative
    // durations. A fading layer therefore has a positive fadeDuration.
    if (!(seconds > 0)) {
        layer.current = {state, offset};
        layer.fading = false;
        return;
    }
    layer.next = {state, offset};
    layer.fading = true;
    layer.fadeElapsed = 0;
    layer.fadeDuration = seconds;
}

void Animator::Advance(float deltaTime) {
    const float dt = deltaTime * speed;
    for (Layer& layer : layers_) {
        if (layer.fading) {
            AdvanceSlot(layer, layer.current, dt);
            AdvanceSlot(layer, layer.next, dt);
            // The absolute value lets a fade finish when speed is negative and the states run
            // backwards. At speed 0 the fade stands still.
            layer.fadeElapsed += std::abs(dt);
            if (layer.fadeElapsed >= layer.fadeDuration - kTimeSlack) {
                // The incoming state keeps the time it gathered during the fade, so its pose
                // doesn't jump.
                layer.current = layer.next;
                layer.next = {};
                layer.fading = false;
            }
            // Even the step that ends a fade tries no transitions; the next Advance does.
            continue;
        }
        const float before = layer.current.time;
        AdvanceSlot(layer, layer.current, dt);
        // This runs even when dt is 0, so a paused animator can still start a transition.
        TryTransitions(layer, before);
    }
}

// On input, a negative layer means search them all; on success, layer and state receive the
// indices found. On failure both keep their values.
bool Animator::Resolve(int stateHash, int& layer, int& state, std::string_view name, const char* action) const {
    const std::string label = name.empty() ? "#" + std::to_string(stateHash) : "'" + std::string(name) + "'";
    if (!controller_) {
        WarnOnce(0, std::string(action) + " " + label + " but it has no controller");
        return false;
    }
    const int first = layer < 0 ? 0 : layer;
    const int last = layer < 0 ? layerCount() - 1 : layer;
    if (layer >= layerCount()) {
        WarnOnce(stateHash, std::string(action) + ": no layer " + std::to_string(layer));
        return false;
    }
    for (int l = first; l <= last; ++l) {
        const auto& hashes = layers_[l].stateHashes;
        auto it = std::find(hashes.begin(), hashes.end(), stateHash);
        if (it != hashes.end()) {
            layer = l;
            state = static_cast<int>(it - hashes.begin());
            return true;
        }
    }
    WarnOnce(stateHash, std::string(action) + ": no state " + label);
    return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int l = layer, s = -1;
    if (!Resolve(StringToHash(state), l, s, state, "Play")) return;
    Layer& L = layers_[l];
    float time = 0;
    // Negative infinity equals itself, unlike NaN, so a plain comparison recognises it. The
    // incoming state is checked before the current one, so if both slots hold the same state, the
    // newer time is kept.
    if (normalizedTime != kKeepTime) {
        time = normalizedTime;
    } else if (L.fading && L.next.state == s) {
        time = L.next.time;
    } else if (L.current.state == s) {
        time = L.current.time;
    }
    L.current = {s, time};
    L.next = {};
    L.fading = false;
}
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int l = layer, s = -1;
    if (!Resolve(stateHash, l, s, {}, "Play")) return;
    // Passes on the layer already found, so the second lookup can't pick another one.
    Play(layers_[l].source->states[s].name, l, normalizedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, int layer, float normalizedTimeOffset) {
    int l = layer, s = -1;
    if (!Resolve(StringToHash(state), l, s, state, "CrossFade")) return;
    Layer& L = layers_[l];
    // Interrupted mid-fade: fade on from whichever state shows more.
    if (L.fading && L.fadeElapsed >= 0.5f * L.fadeDuration) L.current = L.next;
    // Ends the old fade first, because StartFade leaves next untouched when it jumps.
    L.next = {};
    L.fading = false;
    // Unlike in Play, kKeepTime means 0 here, even if the state is already playing.
    StartFade(L, s, seconds, normalizedTimeOffset == kKeepTime ? 0.0f : normalizedTimeOffset);
}

void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    int l = layer, s = -1;
    if (!Resolve(StringToHash(state), l, s, state, "CrossFade")) return;
    const Layer& L = layers_[l];
    // Must match the choice in CrossFadeInFixedTime, so that the fraction is taken of the state
    // actually faded from. At 0.3 s of a 0.4 s fade, that is the incoming state.
    const bool fromNext = L.fading && L.fadeElapsed >= 0.5f * L.fadeDuration;
    const int from = fromNext ? L.next.state : L.current.state;
    const float length = from >= 0 ? L.source->states[from].length : 0.0f;
    CrossFadeInFixedTime(state, normalizedTransitionDuration * length, l, normalizedTimeOffset);
}
void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer, float normalizedTimeOffset) {
    int l = layer, s = -1;
    if (!Resolve(stateHash, l, s, {}, "CrossFade")) return;
    CrossFade(layers_[l].source->states[s].name, normalizedTransitionDuration, l, normalizedTimeOffset);
}

// ---------------------------------------------------------------- queries

AnimatorStateInfo Animator::Info(const Layer& layer, const Slot& slot) const {
    AnimatorStateInfo info;
    // The default info has hash 0, so valid() is false.
    if (slot.state < 0) return info;
    const AnimatorState& s = layer.source->states[slot.state];
    info.name = s.name;
    info.shortNameHash = layer.stateHashes[slot.state];
    info.normalizedTime = slot.time;
    info.length = s.length;
    info.speed = StateSpeed(layer, slot.state);
    info.loop = s.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return Info(layers_[layer], layers_[layer].current);
}
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[layer].fading) return {};
    return Info(layers_[layer], layers_[layer].next);
}
bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].fading;
}
AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const Layer& L = layers_[layer];
    // The division is defined because StartFade marks a layer as fading only with a positive
    // duration.
    return {true, std::clamp(L.fadeElapsed / L.fadeDuration, 0.0f, 1.0f), L.fadeDuration};
}
bool Animator::HasState(int layer, int stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    const auto& h = layers_[layer].stateHashes;
    return std::find(h.begin(), h.end(), stateHash) != h.end();
}

std::string Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].source->name : std::string();
}
// Don't hand an unchecked -1 to Play or CrossFade, which take it as a search through all layers.
int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (layers_[i].source->name == layerName) return i;
    return -1;
}
float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer >= 0 && layer < layerCount()) layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---------------------------------------------------------------- lifetime

void Animator::OnEnable() {
    // The first enable skips Rebind, so parameters set between construction and enabling survive.
    if (wasDisabled_ && !keepAnimatorStateOnDisable) Rebind();
    wasDisabled_ = false;
    AnimationSystem::Get().Add(this);
}
void Animator::OnDisable() {
    wasDisabled_ = true;
    // Find rather than Get, since the World may already be gone during teardown.
    if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(this);
}
Animator::~Animator() {
    // Covers destruction without a preceding OnDisable; removing an animator that isn't listed
    // does nothing.
    if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(this);
}

}  // namespace engine
