/*
 * Binds the clip's end event to a handler that sends the message first, while the object still
 * exists, then destroys it.
 */
#include "game/rewards/AnimationEndRelay.h"

#include "engine/core/GameObject.h"

AnimationEndRelay::AnimationEndRelay(const std::string& endEvent, std::string message) : _message(std::move(message))
{
    answer(endEvent,
           [this]
           {
               gameObject().sendMessageUpwards(_message);
               engine::GameObject::destroy(&gameObject());
           });
}
