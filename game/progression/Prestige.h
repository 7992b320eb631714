#pragma once
// The prestige tables: per business scene id the factor of each prestige counter (index 0 = never
// prestiged, so the first factor is the scene's base multiplier) and the cash price of the next
// prestige by the current counter. One instance per running game, made on first use, filled once
// and never changed; it answers Service<IPrestige> from the first time a stage asks.
#include "game/foundation/IPrestige.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class Prestige : public IPrestige
{
public:
    /// The highest counter a business can reach by buying prestiges.
    static constexpr int kMaxPrestigeCounter = 5;

    Prestige();
    static Prestige& getInstance();

    std::vector<float> getPrestigeFactorListForScene(const std::string& sceneName) const override;
    std::vector<double> getPrestigeCostsListForScene(const std::string& sceneName) const override;

    /// The factor of a counter: the list's element at it, the last one for a counter past the end,
    /// the first for a negative one; none for an empty list.
    static std::optional<float> factorAt(const std::vector<float>& factors, int counter);

private:
    std::map<std::string, std::vector<float>> prestigeFactorDictionary;
    std::map<std::string, std::vector<double>> prestigeCostsDictionary;
};
