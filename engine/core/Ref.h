#pragma once
// A checked handle to a GameObject or Component: reads empty once its target has been destroyed
// (a deferred destroy at the end of a frame, a scene unload). Keep these, never raw pointers,
// across frames.
#include "engine/core/Trackable.h"

namespace engine
{

template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
    {
        if (target)
        {
            _block = static_cast<const Trackable*>(target)->trackingBlock();
            _target = target;
        }
    }
    template <class U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const
    {
        auto block = _block.lock();
        return block && block->target ? _target : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = Ref(); }

private:
    std::weak_ptr<Trackable::Block> _block;
    T* _target = nullptr;
};

} // namespace engine
