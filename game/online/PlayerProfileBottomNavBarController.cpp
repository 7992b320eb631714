/*
 * Shows one of three panels, hides the other two and recolours the buttons to match. start fetches
 * the PlayerProfileController and the ranking component that the activate methods use later; if
 * one is missing, panels and colours still switch and only the step that needs it is skipped. The
 * open flag in PlayerProfileController follows the switching, because it decides whether a refused
 * name reaches the profile panel.
 */
#include "game/online/PlayerProfileBottomNavBarController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Image.h"
#include "game/online/FriendRankingPlayerController.h"
#include "game/online/PlayerProfileController.h"
#include "game/online/PlayerProfilePanelController.h"

engine::Button* PlayerProfileBottomNavBarController::getExitButton()
{
    return engine::componentAt<engine::Button>(gameObject(), "Exit");
}

void PlayerProfileBottomNavBarController::start()
{
    _playerProfileController = PlayerProfileController::find();
    _friendRankingPlayerController = engine::componentAt<FriendRankingPlayerController>(gameObject(), kRankingTab);
    // Only the button colours are set here; no panel is switched on or off.
    setButtonColor(false, true);
}

void PlayerProfileBottomNavBarController::setButtonColor(bool profilePanelActive, bool boostPanelActive)
{
    const auto tint = [this](engine::Image* image, bool active)
    {
        if (image)
            image->setColor(active ? buttonActiveColor : buttonInactiveColor);
    };
    tint(profilePanelButtonImage.get(), profilePanelActive);
    // The earlier argument wins: true, true lights the profile button alone, so each combination
    // lights exactly one.
    tint(boostPanelButtonImage.get(), !profilePanelActive && boostPanelActive);
    tint(rankingPanelButtonImage.get(), !profilePanelActive && !boostPanelActive);
}

void PlayerProfileBottomNavBarController::showOnly(engine::GameObject* shown)
{
    // A null argument equals no existing tab, so all tabs present are then hidden.
    for (engine::GameObject* tab : {profilePanel.get(), rankingPanel.get(), boostPanel.get()})
        if (tab)
            tab->setActive(tab == shown);
}

void PlayerProfileBottomNavBarController::activateProfilePanel()
{
    showOnly(profilePanel.get());
    PlayerProfilePanelController* tab =
        profilePanel ? profilePanel->getComponent<PlayerProfilePanelController>() : nullptr;
    if (PlayerProfileController* owner = _playerProfileController.get(); owner && tab)
        owner->registerProfilePanelOpenEvent(*tab);
    setButtonColor(true, false);
}

void PlayerProfileBottomNavBarController::activateRakingPanel()
{
    showOnly(rankingPanel.get());
    PlayerProfileController* owner = _playerProfileController.get();
    if (owner)
        owner->isPlayerProfilePanelOpen = false;
    FriendRankingPlayerController* ranking = _friendRankingPlayerController.get();
    // The flag is not cleared here, so the ranking is refreshed on each opening while it stays
    // set.
    if (owner && ranking && owner->profileHasBeenUpdated)
    {
        ranking->onLocationButtonClicked(GameManager::Location::Location1);
        ranking->refreshPlayerPrefabInLeaderBoard();
    }
    setButtonColor(false, false);
}

void PlayerProfileBottomNavBarController::activateBoostPanel()
{
    showOnly(boostPanel.get());
    if (PlayerProfileController* owner = _playerProfileController.get())
        owner->isPlayerProfilePanelOpen = false;
    setButtonColor(false, true);
}
