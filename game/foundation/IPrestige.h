#pragma once
// The prestige factor tables per business scene; Prestige implements it (installed through
// Service<IPrestige>). Neutral answer: no list for any scene, so no prestige factor applies.
#include <string>
#include <vector>

class IPrestige
{
public:
    virtual ~IPrestige() = default;
    /// The scene's factors by prestige counter; empty for an id not in the table.
    virtual std::vector<float> getPrestigeFactorListForScene(const std::string& sceneId) const
    {
        (void)sceneId;
        return {};
    }
};
