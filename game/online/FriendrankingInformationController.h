#pragma once
// The ranking's information panel: each call of the bound button shows it, then hides it again.
#include "engine/core/Component.h"

class FriendrankingInformationController : public engine::Component
{
public:
    void handleInformationPanelState();

    bool informationPanelState = false;
};
