#pragma once
// The prestige factor and price tables per business scene; Prestige implements it (installed through
// Service<IPrestige>). Neutral answer: no list for any scene, so no prestige factor applies and no
// prestige is for sale.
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
    /// The cash price of the next prestige by the current counter; empty for an id not in the table.
    virtual std::vector<double> getPrestigeCostsListForScene(const std::string& sceneId) const
    {
        (void)sceneId;
        return {};
    }
};
