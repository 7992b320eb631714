/*
 * Maintains the tree of objects inside a scene. Ownership lies in the _children and _components
 * vectors and in the scene's _roots, while _parent and _scene are plain back pointers that must
 * change together with each move. _activeInHierarchy is a cached value pushed down the subtree
 * when a flag or a parent changes, and the same walk reports components to the Lifecycle.
 * setActive, setParent and setSiblingIndex finish by telling the installed HierarchyListener.
 * Destruction is only requested here; the Lifecycle carries it out.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/HierarchyListener.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace engine
{

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene) {}

GameObject::~GameObject()
{
    // Children first, then own components, in reverse order of creation.
    while (!_children.empty())
        _children.pop_back();
    while (!_components.empty())
        _components.pop_back();
}

void GameObject::attachComponent(std::unique_ptr<Component> component)
{
    // Set first, because activated() may run awake() and onEnable() at once and reads the owner on
    // the way.
    component->_gameObject = this;
    Component& c = *component;
    _components.push_back(std::move(component));
    // getComponent also keeps null answers, so without this a type asked for earlier would stay
    // "not found" after being added.
    componentsChanged();
    // On an inactive object nothing is reported yet; updateActiveInHierarchy does it when the
    // object becomes active.
    if (_activeInHierarchy)
        Engine::current().lifecycle().activated(c);
}

void GameObject::setActive(bool active)
{
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    // A root counts as having an active parent. Under an inactive parent only _activeSelf changes
    // and no component is called.
    updateActiveInHierarchy(_parent ? _parent->_activeInHierarchy : true);
    if (HierarchyListener* listener = HierarchyListener::installed())
        listener->hierarchyChanged(*this);
}

void GameObject::updateActiveInHierarchy(bool parentActive)
{
    bool now = parentActive && _activeSelf;
    // Children depend only on this value and their own flag, so an unchanged value ends the walk
    // for the whole subtree.
    if (now == _activeInHierarchy)
        return;
    // Stored before the callbacks, since Lifecycle::doActivate turns away components whose object
    // is not active in the hierarchy.
    _activeInHierarchy = now;
    Lifecycle& lifecycle = Engine::current().lifecycle();
    // Index loops: a callback may add components or children.
    for (size_t i = 0; i < _components.size(); ++i)
    {
        if (now)
            lifecycle.activated(*_components[i]);
        else
            lifecycle.deactivated(*_components[i]);
    }
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->updateActiveInHierarchy(now);
}

// The vector that owns this object. It is chosen by _parent, so it must be asked before _parent is
// changed.
std::vector<std::unique_ptr<GameObject>>& GameObject::siblings()
{
    return _parent ? _parent->_children : _scene->_roots;
}

std::unique_ptr<GameObject> GameObject::detachFromOwner()
{
    auto& list = siblings();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end())
        return nullptr;
    // Moved out before the erase, which would otherwise destroy the object.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    return self;
}

void GameObject::setSceneRecursive(Scene* scene)
{
    _scene = scene;
    for (auto& child : _children)
        child->setSceneRecursive(scene);
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays)
{
    if (parent == _parent)
        return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    // A cycle would leave the subtree owned by itself and cut off from the scene.
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this)
        {
            Log::error("setParent: " + _name + " cannot become a child of its own descendant");
            return;
        }
    // Read while the old parent still applies; after the move the local position would be relative
    // to the new one.
    Vec3 world = _transform.position();
    // Detaching looks the object up through _parent, so it comes before the assignment below;
    // `self` keeps the object alive in between.
    std::unique_ptr<GameObject> self = detachFromOwner();
    if (!self)
        return;
    GameObject* formerParent = _parent;
    _parent = parent;
    if (parent)
    {
        // The whole subtree takes over the new parent's scene. An object that becomes a root stays
        // in its present scene.
        setSceneRecursive(parent->_scene);
        parent->_children.push_back(std::move(self));
    }
    else
        _scene->_roots.push_back(std::move(self));
    if (worldPositionStays)
        _transform.setPosition(world);
    // The move can switch activity: an active object put under an inactive parent is deactivated
    // here, after its position is settled.
    updateActiveInHierarchy(parent ? parent->_activeInHierarchy : true);
    if (HierarchyListener* listener = HierarchyListener::installed())
        listener->parentChanged(*this, formerParent);
}

GameObject& GameObject::createChild(std::string name)
{
    auto child = std::make_unique<GameObject>(std::move(name), _scene);
    child->_parent = this;
    // A new child has _activeSelf true and no components, so copying the flag is enough and the
    // Lifecycle has nothing to hear.
    child->_activeInHierarchy = _activeInHierarchy;
    _children.push_back(std::move(child));
    return *_children.back();
}

GameObject* GameObject::child(size_t index) const
{
    return index < _children.size() ? _children[index].get() : nullptr;
}

int GameObject::siblingIndex() const
{
    const auto& list = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index)
{
    auto& list = siblings();
    int from = siblingIndex();
    if (from < 0)
        return;
    int last = static_cast<int>(list.size()) - 1;
    // A negative or too large index means last: among 4 siblings both -1 and 9 become 3.
    int to = (index < 0 || index > last) ? last : index;
    std::unique_ptr<GameObject> self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // `to` is the index after the removal: moving A from 0 to 2 in A, B, C, D gives B, C, A, D.
    list.insert(list.begin() + to, std::move(self));
    if (from == to)
        return;
    if (HierarchyListener* listener = HierarchyListener::installed())
        listener->hierarchyChanged(*this);
}

GameObject* GameObject::findChild(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty() && current)
    {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // Only the first child of that name is followed: with two children named "Panel",
        // "Panel/Button" is not looked for in the second.
        for (const auto& c : current->_children)
            if (c->_name == part)
            {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object and yields null.
    return const_cast<GameObject*>(current == this ? nullptr : current);
}

std::string GameObject::path() const
{
    return _parent ? _parent->path() + "/" + _name : _name;
}

bool GameObject::isChildOf(const GameObject& ancestor) const
{
    for (const GameObject* p = _parent; p; p = p->_parent)
        if (p == &ancestor)
            return true;
    return false;
}

bool GameObject::sendMessage(const std::string& name, const std::any& argument)
{
    bool answered = false;
    // Every component is asked, even after one has answered; the index loop allows a receiver to
    // add components.
    for (size_t i = 0; i < _components.size(); ++i)
    {
        Component& c = *_components[i];
        if (!c.isDestroyed() && c.receiveMessage(name, argument))
            answered = true;
    }
    return answered;
}

bool GameObject::sendMessageUpwards(const std::string& name, const std::any& argument)
{
    bool answered = false;
    // The call stands left of ||, so ancestors still get the message after an earlier answer.
    for (GameObject* o = this; o; o = o->_parent)
        answered = o->sendMessage(name, argument) || answered;
    return answered;
}

bool GameObject::broadcastMessage(const std::string& name, const std::any& argument)
{
    bool answered = sendMessage(name, argument);
    // An inactive child is skipped with all its descendants, but this object's own activity is not
    // checked.
    for (size_t i = 0; i < _children.size(); ++i)
        if (_children[i]->_activeInHierarchy)
            answered = _children[i]->broadcastMessage(name, argument) || answered;
    return answered;
}

namespace
{
// Depth first, a parent before its children. An inactive object ends its branch, as nothing below
// it can be active.
GameObject* findActiveByName(GameObject& o, std::string_view name)
{
    if (!o.activeInHierarchy())
        return nullptr;
    if (o.name() == name)
        return &o;
    for (const auto& c : o.children())
        if (GameObject* found = findActiveByName(*c, name))
            return found;
    return nullptr;
}

void collectTagged(GameObject& o, std::string_view tag, std::vector<GameObject*>& out)
{
    if (!o.activeInHierarchy())
        return;
    if (o.compareTag(tag))
        out.push_back(&o);
    for (const auto& c : o.children())
        collectTagged(*c, tag, out);
}
} // namespace

GameObject* GameObject::find(std::string_view nameOrPath)
{
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    GameObject* found = nullptr;
    Engine::current().scenes().firstInSearchOrder(
        [&](const Scene& scene)
        {
            if (isPath)
            {
                found = scene.find(nameOrPath);
                // The path lookup can yield an inactive object, which does not count as found
                // here.
                if (found && !found->activeInHierarchy())
                    found = nullptr;
                return found != nullptr;
            }
            for (const auto& root : scene._roots)
                if ((found = findActiveByName(*root, nameOrPath)))
                    return true;
            return false;
        });
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    Engine::current().scenes().forEachInSearchOrder(
        [&](Scene& scene)
        {
            for (const auto& root : scene._roots)
                collectTagged(*root, tag, found);
        });
    return found;
}

void GameObject::destroy(GameObject* object)
{
    // The object stays alive after this call; it is only queued until Lifecycle::runDestroys.
    if (object)
        Engine::current().lifecycle().requestDestroy(*object);
}

void GameObject::destroy(Component* component)
{
    if (component)
        Engine::current().lifecycle().requestDestroy(*component);
}

void GameObject::dontDestroyOnLoad(GameObject* object)
{
    if (!object)
        return;
    // The root owns the whole tree, so everything else under it is kept as well.
    GameObject* root = object;
    while (root->_parent)
        root = root->_parent;
    Engine::current().scenes().keepAcrossLoads(*root);
}

} // namespace engine
