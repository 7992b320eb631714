/*
 * Pays the referral rewards in order, with the owner's count of collected rewards as the only
 * progress marker. collected() reads that count, and it indexes both the milestone and the reward
 * table; the reward's name then selects the grant. After a grant the count moves on, and the
 * button and the entries are redrawn from it, so they need no state of their own.
 */
#include "game/online/CollectFriendRewardController.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/FileCommit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/CongratulationsInfo.h"
#include "game/foundation/IPosterCardSets.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/PlayerProfileController.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/InstantCashManager.h"
#include "game/simulation/ICardManager.h"

#include <algorithm>

namespace
{
using Type = ReferralReward::ReferralRewardType;
constexpr int kEpicChest = 2;
constexpr int kLegendaryChest = 3;

struct BoostGrant
{
    // Compared with ReferralReward::name, so the two spellings have to agree; the boost's own id
    // follows.
    const char* reward;
    const char* boost;
    float seconds;
};
// The durations are in seconds and repeat what the ids say: 3600 for one hour, 600 for ten
// minutes.
constexpr BoostGrant kBoosts[] = {{"ReferralReward1", "1h10x", 3600.f},
                                  {"ReferralReward20", "10m1000x", 600.f},
                                  {"ReferralReward50", "10m2000x", 600.f}};

void saveGame()
{
    if (SaveLoadManager* saves = SaveLoadManager::find())
        saves->Save(true, false);
}

bool grantBoost(const ReferralReward& reward)
{
    for (const BoostGrant& b : kBoosts)
        if (reward.name == b.reward)
        {
            // The strength is not in this table: it comes from the reward's specialIndicator, for
            // example 10 for ReferralReward1.
            BoostManager::getInstance().addBoostToList(BoostInfo(b.boost, 1, reward.specialIndicator, b.seconds));
            saveGame();
            return true;
        }
    return false;
}

// Chooses by name, not by reward type. A name without a branch returns false, which keeps the
// caller from moving the count.
bool grantOther(const ReferralReward& reward)
{
    const std::string& name = reward.name;
    if (name == "ReferralReward3")
    {
        // 86400 seconds are the one day named by "1d".
        InstantCashManager::getInstance().addItemToList(InstantCash("1d", 1, 86400.f));
        saveGame();
    }
    else if (name == "ReferralReward5" || name == "ReferralReward30")
        Service<IPosterCardSets>::get().addNewPosterCardSet(name == "ReferralReward5" ? CardSetRarity::EPIC
                                                                                      : CardSetRarity::LEGENDARY);
    else if (name == "ReferralReward10" || name == "ReferralReward40")
        Service<ICardManager>::get().buyChest(name == "ReferralReward10" ? kEpicChest : kLegendaryChest, true);
    else
        return false;
    return true;
}
} // namespace

// Shares its index with allRefferalRewards below: with two rewards collected, index 2 means 5
// invited players and ReferralReward5. Both tables have to change together.
const std::array<int32_t, CollectFriendRewardController::kRewards>
    CollectFriendRewardController::milestonesNewFriendReffered = {1, 3, 5, 10, 20, 30, 40, 50};

const std::array<ReferralReward, CollectFriendRewardController::kRewards>
    CollectFriendRewardController::allRefferalRewards = {{
        {"ReferralReward1", Type::PowerUp, 1, 10},
        {"ReferralReward3", Type::InstantCash, 1, 24},
        {"ReferralReward5", Type::CardSet, 1, 3},
        {"ReferralReward10", Type::Chest, 1, 3},
        {"ReferralReward20", Type::PowerUp, 1, 1000},
        {"ReferralReward30", Type::CardSet, 1, 4},
        {"ReferralReward40", Type::Chest, 1, 4},
        {"ReferralReward50", Type::PowerUp, 1, 2000},
    }};

void CollectFriendRewardController::start()
{
    // The references are resolved before the three refresh calls at the end, which read them.
    _playerProfileController = PlayerProfileController::find();
    _sceneChangeManager = SceneChangeManager::find();
    referredFriendsText =
        engine::componentAt<engine::Text>(gameObject(), "ReferFriendReward/ExplanationPanel/RefferedAmountText");
    collectButton = engine::componentAt<engine::Button>(gameObject(), "ReferFriendReward/CollectButton");
    if (engine::Button* button = collectButton.get())
        button->onClick.addListener([this] { onCollectButtonClicked(); });
    setActivationStateOfCollectButton();
    setReferredText();
    setPanelObjects();
}

int CollectFriendRewardController::collected() const
{
    const PlayerProfileController* owner = _playerProfileController.get();
    // Without an owner all rewards count as collected, so nothing becomes due. The clamp keeps a
    // stored count usable as an index: -1 becomes 0 and 12 becomes 8.
    return owner ? std::clamp<int>(owner->amountOfRefferalRewardsCollected, 0, kRewards) : kRewards;
}

bool CollectFriendRewardController::isRewardReadyToCollect() const
{
    const PlayerProfileController* owner = _playerProfileController.get();
    const int c = collected();
    // The test against kRewards has to come before the table access, because a count of 8 lies
    // past the last milestone. With three collected the milestone is 10: nine invited players are
    // not enough, ten are.
    return owner && c < kRewards && owner->amountOfInvitedPlayers >= milestonesNewFriendReffered[c];
}

const ReferralReward& CollectFriendRewardController::getNextReward() const
{
    // A count of 8 is brought down to index 7, so the reference is valid even when nothing is left
    // to pay.
    return allRefferalRewards[static_cast<size_t>(std::min(collected(), kRewards - 1))];
}

bool CollectFriendRewardController::addRewardItems(const ReferralReward& reward)
{
    return grantBoost(reward) || grantOther(reward);
}

// The reward and the count it moves become true together: a kill leaves both or neither, so
// nothing is paid twice.
void CollectFriendRewardController::onCollectButtonClicked()
{
    if (!isRewardReadyToCollect())
        return;
    // Refers to an entry of the static table, so it still names the paid reward after
    // activateNextReward() has moved the count.
    const ReferralReward& reward = getNextReward();
    {
        // The inner block limits the commit to the grant and the count; it is over before the
        // congratulation scene is loaded.
        engine::FileCommit action;
        // On a refused grant the count stays put, so the same reward remains due.
        if (!addRewardItems(reward))
        {
            ZylLogger::Error("No grant for the referral reward " + reward.name);
            return;
        }
        activateNextReward();
    }
    activateCongratulationsScene(reward);
}

void CollectFriendRewardController::activateCongratulationsScene(const ReferralReward& reward)
{
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadCongratulationScene(CongratulationsInfo(reward.name, IdleNumber(1.0)));
}

void CollectFriendRewardController::activateNextReward()
{
    if (PlayerProfileController* owner = _playerProfileController.get())
    {
        // The count is raised first, then written, and only then are the button and entries
        // refreshed, since they read it through collected(). With 5 invited players and one reward
        // collected, collecting the second leaves the button pressable, as milestone 5 is reached
        // too.
        owner->setNextRewardCollectedForReferrals();
        owner->saveToJsons();
    }
    setActivationStateOfCollectButton();
    setPanelObjects();
}

void CollectFriendRewardController::setActivationStateOfCollectButton()
{
    if (engine::Button* button = collectButton.get())
        button->setInteractable(isRewardReadyToCollect());
}

void CollectFriendRewardController::setReferredText()
{
    const PlayerProfileController* owner = _playerProfileController.get();
    // Shows 0 when there is no owner.
    if (engine::Text* text = referredFriendsText.get())
        text->setText(std::to_string(owner ? owner->amountOfInvitedPlayers : 0));
}

void CollectFriendRewardController::setPanelObjects()
{
    engine::GameObject* entries = contentTransform.get();
    // An unset parent ends the loop at once. A child's position is its milestone index: with two
    // collected, entries 0 and 1 are collected, 2 is active and the rest are locked.
    for (size_t i = 0; entries && i < entries->childCount(); ++i)
    {
        const int index = static_cast<int>(i);
        setRewardPanel(*entries->child(i), isPanelActive(index), isCollectActive(index));
    }
}

void CollectFriendRewardController::setRewardPanel(engine::GameObject& entry, bool isActive, bool isCollected)
{
    const auto show = [&entry](const char* child, bool shown)
    {
        if (engine::GameObject* object = entry.findChild(child))
            object->setActive(shown);
    };
    show("Active", isActive);
    // A collected entry is not active either, so it keeps the locked layer; only the lock icon
    // gives way to the selected icon.
    show("Frame02LockedLayer", !isActive);
    show("Frame02LockIcon", !isActive && !isCollected);
    show("Frame02SelectedIcon", isCollected);
}
