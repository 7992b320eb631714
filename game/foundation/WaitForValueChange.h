#pragma once
// A routine wait that lasts while the getter returns the value; without a value it waits for the
// next change of the getter's answer at construction: `co_await WaitForValueChange<int>(getter);`
#include "engine/core/Routine.h"

#include <functional>
#include <utility>

template <class T> class WaitForValueChange
{
public:
    explicit WaitForValueChange(std::function<T()> getter) : _del(std::move(getter)), _value(_del()) {}
    WaitForValueChange(std::function<T()> getter, T value) : _del(std::move(getter)), _value(std::move(value)) {}

    bool keepWaiting() const { return _del() == _value; }
    operator engine::Wait() const
    {
        return engine::until([getter = _del, value = _value] { return !(getter() == value); });
    }

private:
    std::function<T()> _del;
    T _value;
};
