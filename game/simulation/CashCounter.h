#pragma once
// The welcome-back dialog's counting display: when its object starts, amountText counts from 0 up
// to the pending offline earnings over kCountSeconds of real time, then shows the amount in
// amountText and textGlow.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/foundation/IdleNumber.h"

class CashCounter : public engine::Component
{
public:
    static constexpr double kCountSeconds = 1.5;

    double Earnings = 0.0;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> textGlow;

protected:
    void start() override;

private:
    engine::Routine count();
    void show(double amount);
};
