#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyListener.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutSource.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine
{
namespace
{
struct Watched
{
    LayoutFields* fields;
    uint64_t stamp;
    bool seen;
};

struct State
{
    std::vector<Ref<GameObject>> pending;
    /// Marked roots that were inactive at a flush: they run once they are activated.
    std::vector<Ref<GameObject>> waiting;
    std::vector<Watched> watched;
    bool flushing = false;
    bool runningControllers = false;
    LayoutRebuilder::Work work;
};

State& state()
{
    static State s;
    return s;
}

bool hasController(const GameObject& object)
{
    return object.getComponent<LayoutController>() != nullptr;
}

void runControllers(GameObject& object, Axis axis)
{
    if (!object.activeInHierarchy())
        return;
    // Fitters first: a group lays its children out in the size its own fitter chose.
    std::vector<LayoutController*> groups;
    bool any = false;
    for (const auto& component : object.components())
    {
        if (component->isDestroyed() || !component->enabled())
            continue;
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (!controller)
            continue;
        any = true;
        if (dynamic_cast<ContentSizeFitter*>(controller))
            controller->setLayout(axis);
        else
            groups.push_back(controller);
    }
    for (LayoutController* group : groups)
        group->setLayout(axis);
    if (any)
        ++state().work.controllerRuns;
    for (const auto& child : object.children())
        runControllers(*child, axis);
}

void addUnique(std::vector<Ref<GameObject>>& list, GameObject& object)
{
    for (const Ref<GameObject>& ref : list)
        if (ref.get() == &object)
            return;
    list.emplace_back(&object);
}

/// Whether an ancestor of `object` is in `roots` too (its run covers this one).
bool coveredByAnother(const GameObject& object, const std::vector<GameObject*>& roots)
{
    return std::any_of(roots.begin(), roots.end(), [&](GameObject* r) { return r != &object && object.isChildOf(*r); });
}

void checkWatchedFields()
{
    State& s = state();
    for (size_t i = 0; i < s.watched.size(); ++i)
    {
        Watched& w = s.watched[i];
        uint64_t stamp = w.fields->layoutFieldsStamp();
        if (w.seen && stamp == w.stamp)
            continue;
        w.stamp = stamp;
        w.seen = true;
        LayoutRebuilder::markLayoutForRebuild(w.fields->layoutObject());
    }
}

/// The marked roots to run now, outermost only; inactive ones wait.
std::vector<GameObject*> takeRoots()
{
    State& s = state();
    std::vector<GameObject*> roots;
    for (const Ref<GameObject>& ref : s.pending)
        if (GameObject* o = ref.get(); o && !o->isDestroyed())
        {
            if (o->activeInHierarchy())
                roots.push_back(o);
            else
                addUnique(s.waiting, *o);
        }
    s.pending.clear();
    std::vector<GameObject*> outermost;
    for (GameObject* r : roots)
        if (!coveredByAnother(*r, roots))
            outermost.push_back(r);
    return outermost;
}

void wakeWaitingUnder(GameObject& activated)
{
    State& s = state();
    std::erase_if(s.waiting,
                  [&](const Ref<GameObject>& ref)
                  {
                      GameObject* o = ref.get();
                      if (!o)
                          return true;
                      if (o != &activated && !o->isChildOf(activated))
                          return false;
                      addUnique(s.pending, *o);
                      return true;
                  });
}

class Listener : public HierarchyListener
{
public:
    void hierarchyChanged(GameObject& object) override
    {
        LayoutRebuilder::markLayoutForRebuild(object);
        if (object.activeInHierarchy())
            wakeWaitingUnder(object);
    }
    void parentChanged(GameObject& object, GameObject* formerParent) override
    {
        if (formerParent)
            LayoutRebuilder::markLayoutForRebuild(*formerParent);
        if (auto* rt = object.getComponent<RectTransform>())
            rt->applyLayout();
        hierarchyChanged(object);
    }
    void layoutPhase() override { LayoutRebuilder::flush(); }
};
} // namespace

LayoutFields::LayoutFields()
{
    LayoutRebuilder::watch(*this);
}

LayoutFields::~LayoutFields()
{
    LayoutRebuilder::unwatch(*this);
}

uint64_t LayoutFields::stampOf(std::initializer_list<float> values)
{
    uint64_t hash = 1469598103934665603ull;
    for (float v : values)
    {
        unsigned char bytes[sizeof v];
        std::memcpy(bytes, &v, sizeof v);
        for (unsigned char b : bytes)
            hash = (hash ^ b) * 1099511628211ull;
    }
    return hash;
}

void LayoutRebuilder::install()
{
    static Listener listener;
    if (HierarchyListener::installed() != &listener)
        HierarchyListener::install(&listener);
}

LayoutRebuilder::Work& LayoutRebuilder::work()
{
    return state().work;
}

void LayoutRebuilder::watch(LayoutFields& fields)
{
    install();
    state().watched.push_back({&fields, 0, false});
}

void LayoutRebuilder::unwatch(LayoutFields& fields)
{
    std::erase_if(state().watched, [&](const Watched& w) { return w.fields == &fields; });
}

void LayoutRebuilder::markLayoutForRebuild(GameObject& object)
{
    State& s = state();
    // The controllers that run rebuild their whole trees: what they change needs no mark.
    if (s.runningControllers || object.isDestroyed())
        return;
    GameObject* root = hasController(object) ? &object : nullptr;
    for (GameObject* p = object.parent(); p && hasController(*p); p = p->parent())
        root = p;
    if (root)
        addUnique(s.pending, *root);
}

void LayoutRebuilder::rectResized(GameObject& object)
{
    markLayoutForRebuild(object);
}

bool LayoutRebuilder::pending()
{
    const State& s = state();
    return !s.pending.empty() && !s.flushing;
}

void LayoutRebuilder::flush()
{
    State& s = state();
    if (s.flushing)
        return;
    // A controller that throws ends this flush, not every later one.
    struct Guard
    {
        State& held;
        ~Guard() { held.flushing = held.runningControllers = false; }
    } guard{s};
    s.flushing = true;
    for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder())
        canvas->syncToScreen();
    checkWatchedFields();
    if (!s.pending.empty())
    {
        std::vector<GameObject*> roots = takeRoots();
        s.runningControllers = true;
        for (GameObject* root : roots)
        {
            s.work.roots.push_back(root->name());
            runControllers(*root, Axis::Horizontal);
            runControllers(*root, Axis::Vertical);
        }
    }
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root)
{
    State& s = state();
    bool wasRunning = s.runningControllers;
    s.runningControllers = true;
    runControllers(root.gameObject(), Axis::Horizontal);
    runControllers(root.gameObject(), Axis::Vertical);
    s.runningControllers = wasRunning;
    root.applyLayout();
}

void LayoutRebuilder::rebuildAllCanvases()
{
    for (Canvas* canvas : Canvas::rootCanvasesInDrawOrder())
    {
        canvas->syncToScreen();
        if (auto* rt = canvas->getComponent<RectTransform>())
            forceRebuildLayoutImmediate(*rt);
    }
}

} // namespace engine
