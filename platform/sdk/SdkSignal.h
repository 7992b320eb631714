#pragma once
// The events an SDK stand-in reports, under the names SDK callers use: listeners connect and
// disconnect by id; dispatch skips a listener disconnected while it runs, and one connected during
// a dispatch is called from the next emit on (the engine's listener list).
#include "engine/ui/UiEvent.h"

namespace platform
{

template <class... Args> class SdkSignal : private engine::UiEvent<Args...>
{
    using Base = engine::UiEvent<Args...>;

public:
    using typename Base::Listener;

    /// Returns the id for disconnect().
    int connect(Listener listener) { return Base::addListener(std::move(listener)); }
    void disconnect(int id) { Base::removeListener(id); }
    void emit(Args... args) const { Base::invoke(args...); }
    using Base::listenerCount;
};

} // namespace platform
