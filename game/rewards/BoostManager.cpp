/*
 * Keeps owned boosts as stacks and moves single units into a queue, where a per-frame pass retires
 * ended boosts and starts waiting ones. Stacks and queued records are separate copies, so a
 * started boost no longer depends on its stack. Changes to the queue are announced only by that
 * pass, so a newly queued boost waits for the next one.
 */
#include "game/rewards/BoostManager.h"

#include "engine/core/Bus.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/Service.h"

#include <algorithm>

namespace
{
IBoostManager& makeBoostManager(IBoostManager& neutral)
{
    // The lists are copied out of the neutral answer before the store is handed on, so boosts
    // added earlier are kept.
    BoostManager& store = engine::processState<BoostManager>();
    store.setBoostInfos(neutral.availableBoostsList(), neutral.runnableBoostsList());
    return store;
}

const Service<IBoostManager>::Provider g_provider(&makeBoostManager);

bool contains(const std::vector<float>& factors, int factor)
{
    return std::find(factors.begin(), factors.end(), static_cast<float>(factor)) != factors.end();
}
} // namespace

BoostManager& BoostManager::getInstance()
{
    // Called for its effect: it lets the provider fill the store before the store is returned
    // directly.
    Service<IBoostManager>::get();
    return engine::processState<BoostManager>();
}

void BoostManager::addBoostToList(BoostInfo bi)
{
    // Only the name decides: 2 owned plus 3 arriving gives 5, and the stack keeps its own factor
    // and duration.
    if (BoostInfo* stack = getBoostInfoFromAvailableBoostsList(bi.name))
        stack->amount += bi.amount;
    else
        _availableBoostsList.push_back(std::move(bi));
}

void BoostManager::startBoostInList(const std::string& name)
{
    auto stack = std::find_if(_availableBoostsList.begin(), _availableBoostsList.end(),
                              [&](const BoostInfo& b) { return b.name == name; });
    if (stack == _availableBoostsList.end())
        return;
    // The copy comes first because the erase below ends the stack's life.
    BoostInfo queued = BoostInfo::queuedCopyOf(*stack);
    if (--stack->amount < 1)
        _availableBoostsList.erase(stack);
    _runnableBoostsList.push_back(std::move(queued));
    Service<ISaveLoadManager>::get().Save(true, false);
}

BoostInfo* BoostManager::getBoostInfoFromAvailableBoostsList(const std::string& name)
{
    for (BoostInfo& stack : _availableBoostsList)
        if (stack.name == name)
            return &stack;
    return nullptr;
}

std::vector<BoostInfo> BoostManager::getRunnableBoostsWithSameFactor(int factor) const
{
    std::vector<BoostInfo> same;
    for (const BoostInfo& boost : _runnableBoostsList)
        if (boost.factor == factor)
            same.push_back(boost);
    return same;
}

void BoostManager::setBoostInfos(const std::vector<BoostInfo>& available, const std::vector<BoostInfo>& runnable)
{
    // The argument must not be this store's own list, which is emptied here before the argument is
    // read.
    _availableBoostsList.clear();
    for (const BoostInfo& stack : available)
    {
        if (stack.amount >= 1) // the game save's read has dropped and logged the others
            _availableBoostsList.push_back(stack);
    }
    _runnableBoostsList = runnable;
}

int BoostManager::getBoostsFactor() const
{
    // Factors add up rather than multiply: running 2 and 5 give 7.
    int sum = 0;
    for (const BoostInfo& boost : _runnableBoostsList)
        if (boost.isRunning())
            sum += boost.factor;
    return sum == 0 ? 1 : sum;
}

void BoostManager::BoostRunLoop()
{
    runningBoostFactors.clear();
    endedBoosts.clear();
    for (const BoostInfo& boost : _runnableBoostsList)
    {
        if (!boost.isRunning())
            continue;
        if (boost.timeEnded())
            endedBoosts.push_back(&boost);
        else
            runningBoostFactors.push_back(static_cast<float>(boost.factor));
    }
    const int ended = static_cast<int>(endedBoosts.size());
    bool changed = ended > 0;
    // remove_if tests each record at its place before anything is moved over it.
    std::erase_if(_runnableBoostsList, [this](const BoostInfo& boost)
                  { return std::find(endedBoosts.begin(), endedBoosts.end(), &boost) != endedBoosts.end(); });
    // These pointers lead into the list just compacted and are stale now.
    endedBoosts.clear();
    for (BoostInfo& boost : _runnableBoostsList)
    {
        // Recording each started factor makes a second waiting boost of that factor wait on. A
        // factor whose boost ended above is absent, so its successor starts in this same pass.
        if (contains(runningBoostFactors, boost.factor))
            continue;
        runningBoostFactors.push_back(static_cast<float>(boost.factor));
        boost.startBoostInList();
        changed = true;
    }
    if (changed)
        engine::Bus::instance().broadcast<int>(kBoostInfoChangedEvent, ended);
}
