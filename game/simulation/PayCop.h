#pragma once
// Pays the cop 1e29 of the active city's cash when the cash is above that; otherwise only logs
// "Not Enough Cash".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager;

class PayCop : public engine::Component
{
public:
    static constexpr double kPrice = 1e29;
    static constexpr const char* kNotEnoughCash = "Not Enough Cash";

    void PayTheCop();

protected:
    void start() override;

private:
    engine::Ref<GameManager> _gameManager;
};
