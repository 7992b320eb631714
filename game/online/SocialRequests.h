#pragma once
// The persistent object "SocialRequests" that carries the profile upload and download, the friend
// request and its queue, so that their requests and the queue outlive scene loads. Each of those
// components is reached through its GetInstance(), which uses this.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/PersistentObject.h"

class SocialRequests
{
public:
    static constexpr const char* kObjectName = "SocialRequests";
    static constexpr const char* kTemplatePath = "Prefabs/SocialRequests";

    /// The holder's component, kept in `instance`: the object is made when missing, the component
    /// added when the object lacks it. nullptr while no scene is loaded.
    template <class T> static T* component(engine::Ref<T>& instance)
    {
        if (instance)
            return instance.get();
        engine::GameObject* holder = findOrMakePersistentObject(kObjectName, kTemplatePath);
        if (!holder)
            return nullptr;
        T* found = holder->getComponent<T>();
        instance = found ? found : &holder->addComponent<T>();
        return instance.get();
    }
};
