#pragma once
// Destroys its own object when SelfDestruct is called (by whatever the scene binds to it).
#include "engine/core/Component.h"

class Poof : public engine::Component
{
public:
    void SelfDestruct();
};
