#pragma once
// The offline earnings of a business scene, on its object "Scripts". For now only the two figures
// the scene save carries: the moment of the last visit and the earnings computed for the absence.
// The settling of offline earnings and the welcome-back dialog build on this component.
#include "engine/core/Component.h"

#include <cstdint>

class OfflineManager : public engine::Component
{
public:
    /// The OfflineManager on the active object "Scripts", or nullptr.
    static OfflineManager* find();

    /// Device-clock ticks (100 ns units) of the moment the scene save was last written.
    int64_t oldDateTime = 0;
    double calculatedOfflineEarnings = 0.0;
};
