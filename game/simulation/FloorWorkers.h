#pragma once
// Keeps a floor's number of workers up to its AMOUNT_MONEY_MOVERS value: while there are fewer, a
// worker that stands in its start position is cloned (same parent and world position). Workers
// are never removed. On each floor object beside its FloorIdle.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

class FloorIdle;

class FloorWorkers : public engine::Component
{
public:
    using Cloner = std::function<engine::GameObject*(engine::GameObject& original)>;

    Cloner cloneWorker;
    int workerCount() const;

protected:
    /// Takes the floor's FloorIdle.
    void start() override;
    void update() override;

private:
    /// AMOUNT_MONEY_MOVERS follows the floor's level and overrides only (no manager, card, Don or
    /// tools factor applies to it), so it is asked again only when one of them has moved.
    int wantedWorkers(FloorIdle& floor);

    engine::Ref<FloorIdle> _floor;
    /// Workers are only ever added, so the count is taken again only when it seems short.
    int _knownWorkers = 0;
    int _wanted = 0;
    int _wantedLevel = -1;
    unsigned _wantedOverrides = 0;
};
