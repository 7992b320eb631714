/*
 * Shows the friend list of the PlayerProfileController as rows and as a capped boost percentage.
 * initialize finds the scene objects first and then fills the rows, the bar and the notice for an
 * empty list; a refresh repeats the filling on the same objects. The list is read again at each
 * step and not kept here, so a changed list shows only after a refresh.
 */
#include "game/online/FriendshipBoostPanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/IInternetConnectionHandler.h"
#include "game/foundation/Service.h"
#include "game/online/FriendProfilePanelController.h"
#include "game/online/FriendRankingPlayerController.h"
#include "game/online/FriendRequest.h"
#include "game/online/PlayerProfileController.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr const char* kSelection = "FriendBoostBarPanel/SelectionPanel";
constexpr float kPercentPerFriend = 5.f;
} // namespace

void FriendshipBoostPanelController::start()
{
    initialize();
}

// Runs from start or from the first refreshPanel, whichever comes first; the flag makes the later
// call return at once. The lookups must come before the fill steps, which skip objects they do not
// find.
void FriendshipBoostPanelController::initialize()
{
    if (_initialized)
        return;
    _initialized = true;
    _playerProfileController = PlayerProfileController::find();
    initPanelComponents();
    instantiateFriendPanelPrefabs();
    setBoostBarValues();
    setActivationStateForNoFriendsPanel();
}

void FriendshipBoostPanelController::initPanelComponents()
{
    const engine::GameObject& tab = gameObject();
    takeReloadObjects(tab.findChild("Scroll View/Viewport/Content"));
    engine::GameObject* selection = tab.findChild(kSelection);
    boostBarFillImage = engine::componentAt<engine::Image>(selection, "BoostBar");
    _slider = engine::componentAt<engine::Slider>(selection, "Slider");
    // The selection panel may be missing, so it is tested before the search. The text below is
    // looked up relative to this frame and therefore needs the frame first.
    actualBoostFrame = selection ? selection->findChild("Slider/ActualBoostFrame") : nullptr;
    actualBoostText = engine::componentAt<engine::Text>(actualBoostFrame.get(), "ActualBoostText");
    noFriendTransform = tab.findChild("NoFriendPanel");
}

void FriendshipBoostPanelController::instantiateFriendPanelPrefabs()
{
    // Rows are added up to the list's size; fillRows then deals with the rows a longer, earlier
    // list left over.
    if (PlayerProfileController* owner = _playerProfileController.get())
        addRowsUpTo(owner->getFriendList().size(), friendPanelPrefab);
    fillRows();
}

void FriendshipBoostPanelController::fillRows()
{
    PlayerProfileController* owner = _playerProfileController.get();
    engine::GameObject* content = rankingContent.get();
    if (!owner || !content)
        return;
    const std::vector<PlayerProfile>& friends = owner->getFriendList();
    // Row i shows friend i. With 5 rows and 3 friends, rows 0 to 2 are filled and rows 3 and 4 are
    // hidden, which keeps them for a list that grows again.
    for (size_t i = 0; i < content->childCount(); ++i)
        if (i < friends.size())
            FriendProfilePanelController::fillFriendRow(*content->child(i), friends[i],
                                                        _playerProfilePanelController.get(),
                                                        _friendProfilePanelController.get());
        else
            content->child(i)->setActive(false);
}

void FriendshipBoostPanelController::setBoostBarValues()
{
    const PlayerProfileController* owner = _playerProfileController.get();
    const float friends = owner ? static_cast<float>(owner->getFriendList().size()) : 0.f;
    // The cap keeps the fraction between 0 and 1. 7 friends give 0.35 and "35%"; 25 friends count
    // as 20 and give 1 and "100%". The percentage reaches 100 at the cap only while
    // kPercentPerFriend times the maximum is 100.
    const float counted = std::min(friends, maximumAmountOfFriendsForBoost);
    const float fraction = counted / maximumAmountOfFriendsForBoost;
    if (engine::Image* bar = boostBarFillImage.get())
        bar->setFillAmount(fraction);
    // Sets the slider without raising its change event, since this is a display update and not
    // player input.
    if (engine::Slider* slider = _slider.get())
        slider->setValueWithoutNotify(fraction);
    if (engine::Text* percent = actualBoostText.get())
        percent->setText(std::to_string(static_cast<int>(std::lround(counted * kPercentPerFriend))) + "%");
}

void FriendshipBoostPanelController::setActivationStateForNoFriendsPanel()
{
    const PlayerProfileController* owner = _playerProfileController.get();
    // A missing profile controller counts as an empty list, which matches the 0% that
    // setBoostBarValues shows then.
    if (engine::GameObject* notice = noFriendTransform.get())
        notice->setActive(!owner || owner->getFriendList().empty());
}

// Leaves the notice for an empty list alone once initialized; refreshAllPanelsUsingFriendList
// updates that as well.
void FriendshipBoostPanelController::refreshPanel()
{
    initialize();
    instantiateFriendPanelPrefabs();
    setBoostBarValues();
}

void FriendshipBoostPanelController::refreshAllPanelsUsingFriendList()
{
    if (FriendRankingPlayerController* ranking = _friendRankingPlayerController.get())
        ranking->refreshPanel();
    refreshPanel();
    setActivationStateForNoFriendsPanel();
}

void FriendshipBoostPanelController::inviteFriend()
{
    // Without a connection the method ends at the notice, so no invite view is requested.
    if (!Service<IInternetConnectionHandler>::get().playerIsConnected())
    {
        if (engine::GameObject* notice = refreshErrorPanel.get())
            notice->setActive(true);
        return;
    }
    if (FriendRequest* invites = FriendRequest::GetInstance())
        invites->startInvitingFriend();
}

void FriendshipBoostPanelController::openRewardPanel(bool isActive)
{
    if (engine::GameObject* panel = collectRewardPanel.get())
        panel->setActive(isActive);
}

void FriendshipBoostPanelController::closeAddFriendsPanel()
{
    openRewardPanel(false);
}

void FriendshipBoostPanelController::onPrefabButtonClicked(const PlayerProfile& profile)
{
    if (FriendProfilePanelController* dialog = _friendProfilePanelController.get())
        dialog->startDialog(profile);
}
