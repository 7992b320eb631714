#pragma once
// The referral-reward panel of the friendship tab: eight rewards paid one after the other when the
// players invited reach 1, 3, 5, 10, 20, 30, 40 and 50. The collect button can be pressed exactly
// while the next reward is due; a collect re-checks that, grants and saves the reward, then writes
// the Player file's count of rewards collected, all as one commit, and opens the congratulation.
// The entries show the next reward, the collected ones and the locked ones.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/online/ReferralReward.h"

#include <array>
#include <cstdint>

namespace engine
{
class Button;
class Text;
} // namespace engine

class PlayerProfileController;
class SceneChangeManager;

class CollectFriendRewardController : public engine::Component
{
public:
    static constexpr int kRewards = 8;
    static const std::array<int32_t, kRewards> milestonesNewFriendReffered;
    static const std::array<ReferralReward, kRewards> allRefferalRewards;

    void onCollectButtonClicked();
    bool isRewardReadyToCollect() const;
    /// The reward due next; the last one once all are collected.
    const ReferralReward& getNextReward() const;
    /// Grants the reward and saves what holds it; false for a name that grants nothing.
    static bool addRewardItems(const ReferralReward& reward);
    void activateCongratulationsScene(const ReferralReward& reward);
    void activateNextReward();
    void setActivationStateOfCollectButton();
    void setReferredText();
    void setPanelObjects();
    static void setRewardPanel(engine::GameObject& entry, bool isActive, bool isCollected);
    bool isPanelActive(int i) const { return i == collected(); }
    bool isCollectActive(int i) const { return i < collected(); }

    /// Parent of the eight entries, in milestone order (set in the scene).
    engine::Ref<engine::GameObject> contentTransform;

protected:
    void start() override;

private:
    /// The rewards collected, brought into 0 to 8 where used.
    int collected() const;

    engine::Ref<PlayerProfileController> _playerProfileController;
    engine::Ref<SceneChangeManager> _sceneChangeManager;
    engine::Ref<engine::Text> referredFriendsText;
    engine::Ref<engine::Button> collectButton;
};
