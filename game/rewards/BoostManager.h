#pragma once
// The boost store: the inventory of owned boosts (one stack per name, in the order the names first
// arrived) and the runnable list of started boosts (in start order), in which at most one boost of
// each factor runs while later ones of that factor wait. One instance per running game, made on
// first use through Service<IBoostManager> (it takes over the lists the neutral answer kept) and
// kept across scene loads. The idle manager runs BoostRunLoop once per frame of a business scene;
// a pass that ends or starts a boost broadcasts "BIsC" with the number of boosts that ended.
#include "game/foundation/BoostInfo.h"
#include "game/foundation/IBoostManager.h"

#include <string>
#include <vector>

class BoostManager : public IBoostManager
{
public:
    static constexpr const char* kBoostInfoChangedEvent = "BIsC";

    /// The store of the running game, made (and installed) on first use.
    static BoostManager& getInstance();

    void addBoostToList(BoostInfo bi) override;
    /// Takes one unit out of the stack of that name (removing an emptied stack), queues a waiting
    /// copy in the runnable list and saves the game save; nothing when no stack has the name.
    void startBoostInList(const std::string& name);
    /// The stack of that name, or nullptr.
    BoostInfo* getBoostInfoFromAvailableBoostsList(const std::string& name);
    /// Copies of the runnable records of that factor, in list order.
    std::vector<BoostInfo> getRunnableBoostsWithSameFactor(int factor) const;

    const std::vector<BoostInfo>& availableBoostsList() const override { return _availableBoostsList; }
    const std::vector<BoostInfo>& runnableBoostsList() const override { return _runnableBoostsList; }
    std::vector<BoostInfo>& getAvailableBoostsList() { return _availableBoostsList; }
    std::vector<BoostInfo>& getRunnableBoostsList() { return _runnableBoostsList; }
    /// The game-save load: takes both lists; a stack of less than one unit is dropped (logged).
    void setBoostInfos(const std::vector<BoostInfo>& available, const std::vector<BoostInfo>& runnable) override;

    /// The sum of the running factors (waiting boosts do not count); 1 when none runs.
    int getBoostsFactor() const override;
    bool isAnyBoostRuning() const override { return !_runnableBoostsList.empty(); }
    /// One pass: removes the boosts that ended, starts the first waiting boost of every factor that
    /// has none running, and broadcasts "BIsC" when it did either. Allocates nothing once warm.
    void BoostRunLoop() override;

private:
    std::vector<BoostInfo> _availableBoostsList;
    std::vector<BoostInfo> _runnableBoostsList;
    // Scratch of one pass.
    std::vector<float> runningBoostFactors;
    std::vector<const BoostInfo*> endedBoosts;
};
