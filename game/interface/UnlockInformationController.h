#pragma once
// An unlock notice that its button removes for good.
#include "engine/core/Component.h"

class UnlockInformationController : public engine::Component
{
public:
    void destroyObject();
};
