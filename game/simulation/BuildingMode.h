#pragma once
// The operating mode of the building an object belongs to, looked up once. The car decides the
// mode from where it stands when first asked and never changes it, so the moving parts' per-frame
// checks need no search of the building.
#include "game/simulation/GetAwayCar.h"

#include <optional>

class BuildingMode
{
public:
    bool deliver(const engine::GameObject& inBuilding) const
    {
        if (!_mode)
            _mode = GetAwayCar::opModeOf(inBuilding);
        return *_mode == GameSceneOpMode::Deliver;
    }

private:
    mutable std::optional<GameSceneOpMode> _mode;
};
