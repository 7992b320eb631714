/*
 * Keeps one process-wide map from save step to a borrowed owner pointer, which add and remove
 * maintain and saveAll walks. The map sorts by key, so the numbers of SaveStep decide the order of
 * writing.
 */
#include "game/foundation/ISaveFileOwner.h"

#include "engine/core/ProcessState.h"

namespace
{
struct RegisteredOwners
{
    std::map<ISaveFileOwner::SaveStep, ISaveFileOwner*> owners;
};
} // namespace

std::map<ISaveFileOwner::SaveStep, ISaveFileOwner*>& SaveFileOwners::owners()
{
    return engine::processState<RegisteredOwners>().owners;
}

void SaveFileOwners::add(ISaveFileOwner::SaveStep step, ISaveFileOwner& owner)
{
    owners()[step] = &owner;
}

void SaveFileOwners::remove(ISaveFileOwner::SaveStep step, ISaveFileOwner& owner)
{
    // The pointer is compared too: after a second owner has replaced the first, the first one's
    // late removal leaves the second registered.
    auto it = owners().find(step);
    if (it != owners().end() && it->second == &owner)
        owners().erase(it);
}

void SaveFileOwners::saveAll(SaveLoadManager& saves, bool pausingOrQuitting)
{
    // A copy: an owner may register or leave while it writes.
    const auto registered = owners();
    for (const auto& [step, owner] : registered)
        owner->saveFile(saves, pausingOrQuitting);
}
