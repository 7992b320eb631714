#pragma once
// The parameter values of one animator: triggers, bools, integers and floats by name. A trigger stays
// set until a transition that tests it is taken, or until it is reset.
#include <string>
#include <vector>

namespace engine
{

enum class AnimatorParameterType
{
    Trigger,
    Bool,
    Int,
    Float
};

/// A parameter declared on a controller with its starting value.
struct AnimatorParameter
{
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float value = 0.f; // bools and triggers: 0 or 1; integers: whole numbers
};

enum class AnimatorConditionMode
{
    If,       // trigger set or bool true
    IfNot,    // bool false
    Greater,  // int or float above the threshold
    Less,     // int or float below the threshold
    Equals,   // int equal to the threshold
    NotEqual, // int not equal to the threshold
};

struct AnimatorCondition
{
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.f;
};

class AnimatorParameters
{
public:
    void reset(const std::vector<AnimatorParameter>& declared) { _values = declared; }

    /// Sets a value of the given type; false (and a warning) when no parameter of that name and type exists.
    bool set(const std::string& name, AnimatorParameterType type, float value);
    float get(const std::string& name, AnimatorParameterType type) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }

    bool holds(const std::vector<AnimatorCondition>& conditions) const;
    /// Clears the triggers the conditions test (a transition that tested them was taken).
    void consumeTriggers(const std::vector<AnimatorCondition>& conditions);

private:
    const AnimatorParameter* find(const std::string& name) const;
    AnimatorParameter* find(const std::string& name);
    bool holds(const AnimatorCondition& condition) const;

    std::vector<AnimatorParameter> _values;
};

} // namespace engine
