#pragma once
// AnimatorController: the description an Animator plays — parameters, and per layer a set of named
// states with the transitions between them. An asset: built once (by content code), shared by
// every animator that uses it, never changed while they play.
//
//   auto* c = assets.Create<AnimatorController>("Bird");
//   c->AddTrigger("rollright");
//   auto& base = c->AddLayer("Base");
//   base.AddState("Flying", 1.0f, true);
//   base.AddState("RollRight", 0.5f, false);
//   base.AddTransition("Flying", "RollRight").WhenTrigger("rollright").Duration(0.1f);
//   base.AddTransition("RollRight", "Flying").ExitTime(1.0f).Duration(0.2f);
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;  // also a trigger's initial state
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one cycle at speed 1
    bool loop = true;
    float speed = 1;
    // Optional float parameter multiplied into the speed.
    std::string speedParameter;
};

enum class ConditionMode {
    If,        // bool true / trigger set
    IfNot,     // bool false
    Greater,   // float or int above threshold
    Less,      // float or int below threshold
    Equals,    // int equal to threshold
    NotEqual,  // int different from threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // With an exit time the transition waits until the source state's normalized time reaches
    // exitTime (in every cycle when below 1 on a looping state) and its conditions hold.
    bool hasExitTime = false;
    float exitTime = 1;
    // Cross-fade length: a fraction of the source state's length, or seconds when fixedDuration.
    float duration = 0.25f;
    bool fixedDuration = false;
    float offset = 0;  // normalized time at which the destination starts
    // For transitions from any state: may it restart the state it is already in?
    bool canTransitionToSelf = true;

    // Builder steps.
    AnimatorTransition& When(std::string parameter, ConditionMode mode, float threshold = 0);
    AnimatorTransition& WhenTrigger(std::string trigger) { return When(std::move(trigger), ConditionMode::If); }
    AnimatorTransition& WhenBool(std::string parameter, bool value) {
        return When(std::move(parameter), value ? ConditionMode::If : ConditionMode::IfNot);
    }
    AnimatorTransition& ExitTime(float normalizedTime);
    AnimatorTransition& Duration(float normalized);
    AnimatorTransition& FixedDuration(float seconds);
    AnimatorTransition& Offset(float normalizedTime);
    AnimatorTransition& NoSelfTransition();
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1;
    std::string defaultState;  // empty: the first state added
    std::vector<AnimatorState> states;
    // Tried in this order; transitions from any state come before the current state's own.
    std::vector<AnimatorTransition> transitions;

    AnimatorState& AddState(std::string name, float length = 1, bool loop = true, float speed = 1);
    // `from` empty means from any state.
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to) { return AddTransition("", std::move(to)); }
    // Index of the state named `name`, or -1.
    int FindState(std::string_view name) const;
    int defaultStateIndex() const;
};

class AnimatorController : public Asset {
public:
    std::vector<AnimatorParameter> parameters;
    // References stay valid only until the next AddLayer; build first, then play.
    std::vector<AnimatorLayer> layers;

    AnimatorLayer& AddLayer(std::string name, float defaultWeight = 1);
    AnimatorParameter& AddFloat(std::string name, float initial = 0);
    AnimatorParameter& AddInt(std::string name, int initial = 0);
    AnimatorParameter& AddBool(std::string name, bool initial = false);
    AnimatorParameter& AddTrigger(std::string name);
    int FindParameter(std::string_view name) const;

    // Problems that would make the controller misbehave (unknown states or parameters in
    // transitions, non-positive lengths, a condition that does not fit its parameter's type),
    // one line each; empty when it is sound.
    std::vector<std::string> Validate() const;
};

}  // namespace engine
