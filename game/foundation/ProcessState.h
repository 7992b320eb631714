#pragma once
// State that lives as long as the game runs: one value of T per running engine, made on first use
// and dropped with the engine. The game runs one engine per process, so this is process-wide
// state; tests that build one engine each start from fresh values.
#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"

template <class T> class ProcessStateHolder : public engine::EngineModule
{
public:
    T value{};
};

template <class T> T& processState()
{
    engine::Engine& engine = engine::Engine::current();
    if (auto* holder = engine.module<ProcessStateHolder<T>>())
        return holder->value;
    return engine.addModule<ProcessStateHolder<T>>().value;
}
