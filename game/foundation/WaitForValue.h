#pragma once
// A routine wait that ends once the getter returns the value: `co_await WaitForValue<bool>(getter, true);`
// The getter is asked once per frame by the routine runner.
#include "engine/core/Routine.h"

#include <functional>
#include <utility>

template <class T> class WaitForValue
{
public:
    WaitForValue(std::function<T()> getter, T value) : _del(std::move(getter)), _value(std::move(value)) {}

    bool keepWaiting() const { return !(_del() == _value); }
    operator engine::Wait() const
    {
        return engine::until([getter = _del, value = _value] { return getter() == value; });
    }

private:
    std::function<T()> _del;
    T _value;
};
