#pragma once
// An object of a scene: a name, a tag, an active flag, a transform, ordered children and components.
// A scene owns its root objects; an object owns its children and components. Destroy is deferred
// to the end of the frame; keep Ref<GameObject>, never a raw pointer, across frames.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine
{

class Scene;

class GameObject : public Trackable
{
public:
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string tag) { _tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void setActive(bool active);
    bool isDestroyed() const { return _destroyPending; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    // Hierarchy.
    GameObject* parent() const { return _parent; }
    /// Moves this object under `parent` (nullptr: a root of its scene) as the last child. With
    /// `worldPositionStays` its world position is kept, otherwise its local position.
    void setParent(GameObject* parent, bool worldPositionStays = true);
    GameObject& createChild(std::string name);
    size_t childCount() const { return _children.size(); }
    GameObject* child(size_t index) const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(-1); }
    /// A descendant by slash-separated path of names ("Panel/Button"); finds inactive objects too.
    GameObject* findChild(std::string_view path) const;
    /// The names from the scene root down to this object, joined by "/".
    std::string path() const;
    bool isChildOf(const GameObject& ancestor) const;

    // Components.
    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Named messages: to this object's components, then to its ancestors, or to all descendants.
    // Returns whether any component answered.
    bool sendMessage(const std::string& name, const std::any& argument = {});
    bool sendMessageUpwards(const std::string& name, const std::any& argument = {});
    bool broadcastMessage(const std::string& name, const std::any& argument = {});

    // Finding over all loaded scenes in load order, then the objects kept across loads. A name with
    // "/" is a path from a root. Only active objects are found.
    static GameObject* find(std::string_view nameOrPath);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    /// Destroys the object (with its children and components) at the end of the frame.
    static void destroy(GameObject* object);
    static void destroy(Component* component);
    /// Keeps the root of this object across single scene loads.
    static void dontDestroyOnLoad(GameObject* object);

private:
    friend class Scene;
    friend class Lifecycle;
    friend class SceneManager;
    void attachComponent(std::unique_ptr<Component> component);
    void updateActiveInHierarchy(bool parentActive);
    void setSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> detachFromOwner();
    std::vector<std::unique_ptr<GameObject>>& siblings();

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyPending = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform _transform{*this};
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    /// getComponent's answers by type (a T* held as void*); cleared when the components change.
    mutable std::vector<std::pair<const std::type_info*, void*>> _lookups;

public:
    /// Forgets getComponent's kept answers; the lifecycle calls it when a component goes.
    void componentsChanged() { _lookups.clear(); }
};

template <class T, class... Args> T& GameObject::addComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "addComponent takes Component types");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attachComponent(std::move(component));
    return ref;
}

template <class T> T* GameObject::getComponent() const
{
    // Layout, drawing and the game ask for the same components every frame: the answer per type is
    // kept until a component is added or torn down.
    for (const auto& [type, found] : _lookups)
        if (type == &typeid(T))
            return static_cast<T*>(found);
    T* result = nullptr;
    for (const auto& c : _components)
        if (!c->isDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get()))
            {
                result = t;
                break;
            }
    _lookups.emplace_back(&typeid(T), static_cast<void*>(result));
    return result;
}

template <class T> std::vector<T*> GameObject::getComponents() const
{
    std::vector<T*> found;
    for (const auto& c : _components)
        if (!c->isDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get()))
                found.push_back(t);
    return found;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !_activeInHierarchy)
        return nullptr;
    if (T* own = getComponent<T>())
        return own;
    for (const auto& child : _children)
        if (T* found = child->getComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> found;
    if (!includeInactive && !_activeInHierarchy)
        return found;
    found = getComponents<T>();
    for (const auto& child : _children)
    {
        auto more = child->getComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T> T* GameObject::getComponentInParent() const
{
    for (const GameObject* o = this; o; o = o->_parent)
        if (T* found = o->getComponent<T>())
            return found;
    return nullptr;
}

template <class T> T* Component::getComponent() const
{
    return _gameObject->getComponent<T>();
}

} // namespace engine
