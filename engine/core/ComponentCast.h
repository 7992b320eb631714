#pragma once
// dynamic_cast of a component that remembers, per dynamic type, the types that are no T. Drawing
// asks every component of every object on a canvas, every frame, whether it is a canvas group, a
// mask, a selectable, a graphic or a particle system, and a dynamic_cast that fails compares type
// names along the component's whole class hierarchy. Whether a dynamic type is a T is the same for
// every object of that type: the first failed cast of a type is remembered (per thread), and a
// component that is a T is cast as before.
#include "engine/core/Component.h"

#include <typeinfo>
#include <unordered_set>

namespace engine
{

template <class T> T* componentCast(Component* component)
{
    if (!component)
        return nullptr;
    thread_local std::unordered_set<const std::type_info*> notA;
    const std::type_info* type = &typeid(*component);
    if (notA.count(type))
        return nullptr;
    T* cast = dynamic_cast<T*>(component);
    if (!cast)
        notA.insert(type);
    return cast;
}

} // namespace engine
