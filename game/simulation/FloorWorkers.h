#pragma once
// Keeps a floor's number of workers up to its AMOUNT_MONEY_MOVERS value: while there are fewer, a
// worker that stands in its start position is cloned (same parent and world position). Workers
// are never removed. On each floor object beside its FloorIdle.
#include "engine/core/Component.h"

#include <functional>

class FloorWorkers : public engine::Component
{
public:
    using Cloner = std::function<engine::GameObject*(engine::GameObject& original)>;

    Cloner cloneWorker;
    int workerCount() const;

protected:
    void update() override;

private:
    /// Workers are only ever added, so the count is taken again only when it seems short.
    int _knownWorkers = 0;
};
