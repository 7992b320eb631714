#pragma once
// A one-shot effect object that tells its owner when its animation has ended: the clip's end event
// (`endEvent`) sends `message` upward through the parents and destroys the effect's object.
#include "engine/core/Component.h"

#include <string>

class AnimationEndRelay : public engine::Component
{
protected:
    AnimationEndRelay(const std::string& endEvent, std::string message);

private:
    std::string _message;
};
