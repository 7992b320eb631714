#pragma once
// Shows one of its tips, drawn at random at start, and hides the others.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class SetTextFields : public engine::Component
{
public:
    std::vector<engine::Ref<engine::GameObject>> tips;

protected:
    void start() override;
};
