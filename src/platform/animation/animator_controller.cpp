/*
 * Builds the description that an Animator plays and checks it for mistakes. The Add calls append
 * layers, states, transitions and parameters and return the stored element, so that its settings
 * can be filled in or chained. Elements refer to each other by name, which lets a transition be
 * added before its states; the names are resolved later by Animator::Rebind. Validate reports
 * names and values that don't fit, but neither changes nor blocks the controller.
 */
#include "platform/animation/animator_controller.h"

#include <utility>

namespace engine {

// Each call adds one more condition, and all of them must hold together. For alternatives, add a
// second transition.
AnimatorTransition& AnimatorTransition::When(std::string parameter, ConditionMode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
    // The flag is what switches the test on; TryTransitions ignores exitTime without it.
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}
// Shares one field with FixedDuration, so the last call wins and the flag tells the unit. When
// leaving a 2 s state, Duration(0.25) fades for 0.5 s and FixedDuration(0.25) for 0.25 s.
AnimatorTransition& AnimatorTransition::Duration(float normalized) {
    duration = normalized;
    fixedDuration = false;
    return *this;
}
AnimatorTransition& AnimatorTransition::FixedDuration(float seconds) {
    duration = seconds;
    fixedDuration = true;
    return *this;
}
AnimatorTransition& AnimatorTransition::Offset(float normalizedTime) {
    // Where the destination starts, in cycles: 0.5 begins halfway through it.
    offset = normalizedTime;
    return *this;
}
AnimatorTransition& AnimatorTransition::NoSelfTransition() {
    // Matters just for transitions from any state; one whose named source is also its destination
    // still fires.
    canTransitionToSelf = false;
    return *this;
}

// Names aren't checked for duplicates. FindState returns the first match, so a second state of the
// same name can't be reached by name.
AnimatorState& AnimatorLayer::AddState(std::string stateName, float length, bool loop, float speed) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    s.speed = speed;
    states.push_back(std::move(s));
    return states.back();
}

// An empty source means any state. The order of the calls matters, as the Animator takes the first
// transition that fits.
AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// An unknown default name falls back to the first state, so a layer with states can still play.
// Just a layer without states gives -1.
int AnimatorLayer::defaultStateIndex() const {
    if (states.empty()) return -1;
    const int i = defaultState.empty() ? 0 : FindState(defaultState);
    return i < 0 ? 0 : i;
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName, float defaultWeight) {
    AnimatorLayer l;
    l.name = std::move(layerName);
    // Stored as given; Rebind limits it to 0..1 when it copies it.
    l.defaultWeight = defaultWeight;
    layers.push_back(std::move(l));
    return layers.back();
}

namespace {
// The returned reference points into a vector, so the next parameter added may invalidate it. Use
// it at once and don't keep it.
AnimatorParameter& Add(std::vector<AnimatorParameter>& list, std::string name, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(name);
    p.type = type;
    list.push_back(std::move(p));
    return list.back();
}
}  // namespace

AnimatorParameter& AnimatorController::AddFloat(std::string name, float initial) {
    auto& p = Add(parameters, std::move(name), AnimatorParameterType::Float);
    p.defaultFloat = initial;
    return p;
}
AnimatorParameter& AnimatorController::AddInt(std::string name, int initial) {
    auto& p = Add(parameters, std::move(name), AnimatorParameterType::Int);
    p.defaultInt = initial;
    return p;
}
AnimatorParameter& AnimatorController::AddBool(std::string name, bool initial) {
    auto& p = Add(parameters, std::move(name), AnimatorParameterType::Bool);
    p.defaultBool = initial;
    return p;
}
// Takes no initial value, since a trigger is meant to be set by the game and used up by a
// transition.
AnimatorParameter& AnimatorController::AddTrigger(std::string name) {
    return Add(parameters, std::move(name), AnimatorParameterType::Trigger);
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

namespace {
// Mirrors how Animator::ConditionsHold reads values, so change the two together. Equals and
// NotEqual, for example, are refused for floats because that method makes them false for
// everything but ints.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return mode == ConditionMode::If;
        case AnimatorParameterType::Bool: return mode == ConditionMode::If || mode == ConditionMode::IfNot;
        case AnimatorParameterType::Float: return mode == ConditionMode::Greater || mode == ConditionMode::Less;
        case AnimatorParameterType::Int:
            return mode == ConditionMode::Greater || mode == ConditionMode::Less || mode == ConditionMode::Equals ||
                   mode == ConditionMode::NotEqual;
    }
    return false;
}
}  // namespace

// Collects every problem instead of stopping at the first; an empty result means none was found.
// Playback doesn't depend on it: Rebind skips transitions with unknown states, and a condition on
// an unknown parameter never holds.
std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> problems;
    const std::string where = "animator controller '" + name + "'";
    for (const AnimatorLayer& layer : layers) {
        const std::string in = where + " layer '" + layer.name + "': ";
        if (layer.states.empty()) problems.push_back(in + "no states");
        if (!layer.defaultState.empty() && layer.FindState(layer.defaultState) < 0)
            problems.push_back(in + "unknown default state '" + layer.defaultState + "'");
        // The negated test also catches NaN. A state without a positive length would never advance
        // its time.
        for (const AnimatorState& s : layer.states)
            if (!(s.length > 0)) problems.push_back(in + "state '" + s.name + "' has a length that is not positive");
        for (const AnimatorTransition& t : layer.transitions) {
            const std::string tr = in + "transition '" + (t.from.empty() ? "Any" : t.from) + "' -> '" + t.to + "': ";
            // An empty source is valid and means any state, so just a named one is looked up.
            if (!t.from.empty() && layer.FindState(t.from) < 0) problems.push_back(tr + "unknown source state");
            if (layer.FindState(t.to) < 0) problems.push_back(tr + "unknown destination state");
            if (t.conditions.empty() && !t.hasExitTime)
                problems.push_back(tr + "neither conditions nor an exit time: it would fire at once, every time");
            for (const AnimatorCondition& c : t.conditions) {
                // The index is needed again below to compare the condition's mode with the
                // parameter's type.
                const int p = FindParameter(c.parameter);
                if (p < 0)
                    problems.push_back(tr + "unknown parameter '" + c.parameter + "'");
                else if (!ModeFits(c.mode, parameters[p].type))
                    problems.push_back(tr + "condition does not fit the type of parameter '" + c.parameter + "'");
            }
        }
    }
    return problems;
}

}  // namespace engine
