#pragma once
// Test components for animators: a tintable that records what it was given, and a receiver of named
// messages that records every call with its argument and the animator's state at that moment.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tintable.h"

#include <any>
#include <string>
#include <vector>

namespace animtest
{

class TestTintable : public engine::Component, public engine::Tintable
{
public:
    engine::Color color() const override { return _color; }
    void setColor(engine::Color c) override { _color = c; }
    void setSprite(engine::SpriteRef s) override
    {
        _sprite = std::move(s);
        ++spriteChanges;
    }
    engine::SpriteRef sprite() const override { return _sprite; }
    int spriteChanges = 0;

private:
    engine::Color _color = engine::Color::white();
    engine::SpriteRef _sprite;
};

struct ReceivedEvent
{
    std::string name;
    std::string argument; // "int:3", "text:abc" or ""
    double stateTime;     // seconds into the animator's base-layer state when it arrived
    std::string state;
};

class EventRecorder : public engine::Component
{
public:
    explicit EventRecorder(std::vector<std::string> names)
    {
        for (const std::string& n : names)
            answer(n, [this, n](const std::any& arg) { record(n, arg); });
    }
    std::vector<ReceivedEvent> received;
    /// Called after recording an event of that name (to act on the animator from inside an event).
    std::string actOn;
    std::function<void()> action;

private:
    void record(const std::string& name, const std::any& arg)
    {
        std::string text;
        if (const int* i = std::any_cast<int>(&arg))
            text = "int:" + std::to_string(*i);
        else if (const std::string* s = std::any_cast<std::string>(&arg))
            text = "text:" + *s;
        auto* animator = getComponent<engine::Animator>();
        auto info = animator ? animator->getCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
        received.push_back({name, text, info.normalizedTime * info.length, info.name});
        if (name == actOn && action)
            action();
    }
};

} // namespace animtest
