#pragma once
// State that lives as long as the game runs: one value of T per running engine, made on first use
// and dropped with the engine. The game runs one engine per process, so this is process-wide
// state; tests that build one engine each start from fresh values.
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"

namespace engine
{

template <class T> class ProcessStateHolder : public EngineModule
{
public:
    T value{};
};

template <class T> T& processState()
{
    Engine& engine = Engine::current();
    if (auto* holder = engine.module<ProcessStateHolder<T>>())
        return holder->value;
    return engine.addModule<ProcessStateHolder<T>>().value;
}

} // namespace engine
