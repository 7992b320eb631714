#pragma once
// The implementation of a neighbouring subsystem's interface that foundation code calls, one per
// running engine. The owning subsystem installs its implementation (a component installs itself
// while it lives and uninstalls in onDestroy); until then a default-constructed Interface answers,
// and every interface used this way answers neutrally (factor 1, nothing owned, nothing done).
#include "game/foundation/ProcessState.h"

template <class Interface> class Service
{
public:
    static Interface& get()
    {
        Slot& s = slot();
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

private:
    struct Slot
    {
        Interface neutral;
        Interface* installed = nullptr;
    };
    static Slot& slot() { return processState<Slot>(); }
};
