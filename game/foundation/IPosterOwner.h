#pragma once
// What the congratulation screen reads of the poster collection ("Scripts"' poster owner): the
// newest crafted element, the element upgraded last and the newest forged upgrade item. The
// poster subsystem installs its owner through Service<IPosterOwner>; the neutral answer owns
// nothing, so a poster reward then shows no card.
#include <optional>
#include <string>
#include <vector>

struct PosterElementSummary
{
    int posterElementId = 0;
    std::string name;
    /// The value of every bonus of the element's total bonus, in order.
    std::vector<double> bonusValues;
};

struct PosterUpgradeItemSummary
{
    /// The item's PosterCardBoostType: LUCK 1, OUTFIT 2, WEALTH 3, TOOLS 4, Random 5.
    int posterCardBoostType = 0;
    int upgradeAmount = 0;
};

class IPosterOwner
{
public:
    /// The named message (argument: a PosterElementSummary) that a poster-element card answers by
    /// showing the element; "Prefabs/PosterElementCard" is that card where the collection is built.
    static constexpr const char* kShowElementMessage = "ShowPosterElement";
    static constexpr const char* kElementCardTemplate = "Prefabs/PosterElementCard";

    virtual ~IPosterOwner() = default;
    virtual std::optional<PosterElementSummary> lastOwnedPosterElement() const { return std::nullopt; }
    virtual std::optional<PosterElementSummary> lastUpgradedPosterElement() const { return std::nullopt; }
    virtual std::optional<PosterUpgradeItemSummary> lastPosterUpgradeItem() const { return std::nullopt; }
};
