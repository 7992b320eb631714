#pragma once
// The implementation of a neighbouring subsystem's interface that foundation code calls, one per
// running engine. The owning subsystem installs its implementation (a component installs itself
// while it lives and uninstalls in onDestroy); until then a default-constructed Interface answers,
// and every interface used this way answers neutrally (factor 1, nothing owned, nothing done).
// A process-wide implementation can instead be provided from a static initialiser (Provider): the
// first get() of each engine that finds nothing installed makes it, handing it the neutral answer
// so that it can take over what the neutral kept.
#include "engine/core/ProcessState.h"

template <class Interface> class Service
{
public:
    using Maker = Interface& (*)(Interface& neutral);

    static Interface& get()
    {
        Slot& s = slot();
        if (!s.installed && maker() && !s.making)
        {
            s.making = true;
            s.installed = &maker()(s.neutral);
            s.making = false;
        }
        return s.installed ? *s.installed : s.neutral;
    }
    static void install(Interface& implementation) { slot().installed = &implementation; }
    /// Restores the neutral answer, only when `implementation` is the installed one.
    static void uninstall(Interface& implementation)
    {
        if (slot().installed == &implementation)
            slot().installed = nullptr;
    }
    static bool isInstalled() { return slot().installed != nullptr; }

    /// Registers, from a static initialiser, the maker of the process-wide implementation.
    struct Provider
    {
        explicit Provider(Maker make) { maker() = make; }
    };

private:
    struct Slot
    {
        Interface neutral;
        Interface* installed = nullptr;
        bool making = false;
    };
    static Slot& slot() { return engine::processState<Slot>(); }
    static Maker& maker()
    {
        static Maker make = nullptr;
        return make;
    }
};
