#pragma once
// The contents of the screen "PlayerProfile"'s ranking tab "FriendRanking" and friendship tab
// "FriendshipBoost", the referral-reward panel "CollectRewardPanel" and the templates of their
// rows, and the links between the tabs, the friend dialog and the notices.
#include "engine/core/GameObject.h"

class CollectFriendRewardController;
class FriendProfilePanelController;
class FriendRankingPlayerController;
class FriendshipBoostPanelController;
class PlayerProfilePanelController;

class PlayerProfileSocialTabs
{
public:
    struct Tabs
    {
        engine::GameObject* ranking = nullptr;
        engine::GameObject* boost = nullptr;
        FriendRankingPlayerController* rankingController = nullptr;
        FriendshipBoostPanelController* boostController = nullptr;
    };
    struct Notices
    {
        FriendProfilePanelController* friendDialog = nullptr;
        engine::GameObject* refreshError = nullptr;
    };

    /// Fills the two tab objects; the ranking tab starts hidden, the friendship tab shown.
    static Tabs buildTabs(engine::GameObject& canvas, engine::GameObject& ranking, engine::GameObject& boost,
                          PlayerProfilePanelController& profile);
    /// Builds the referral-reward panel over the screen and links the tabs with each other, the
    /// friend dialog and the error notice.
    static void connect(engine::GameObject& canvas, const Tabs& tabs, const Notices& notices);
};
