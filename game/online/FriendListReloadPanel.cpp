/*
 * Runs the friend list reload for the tabs that derive from this panel. A tap sets a waiting flag
 * on the profile controller, starts the friend request and a timer; update() polls the request's
 * hasResult and, once it is true, has the tab refill itself. Answer and timer both finish by
 * clearing that flag, so whichever comes second finds it false and does nothing.
 * takeReloadObjects() has to run first, since it looks up the objects and connects the button.
 */
#include "game/online/FriendListReloadPanel.h"

#include "engine/core/ChildLookup.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "game/online/FriendProfilesRequest.h"
#include "game/online/PlayerProfileController.h"

void FriendListReloadPanel::takeReloadObjects(engine::GameObject* content)
{
    rankingContent = content;
    reloadGameObject = gameObject().findChild("RefreshAnimation");
    reloadButton = engine::componentAt<engine::Button>(gameObject(), "ReloadButton");
    if (engine::Button* button = reloadButton.get())
        button->onClick.addListener([this] { onReloadButtonClicked(); });
}

void FriendListReloadPanel::onReloadButtonClicked()
{
    // With a stored user id the request clears hasResult within this same call, so the next
    // update() cannot take the previous answer for the new one.
    setActivationStateForPanelsInReloadProcess(true);
    if (FriendProfilesRequest* request = FriendProfilesRequest::GetInstance())
        request->requestAllPlayerProfilesFromFriends();
    startRoutine(waitForRequestToTimeOut());
}

void FriendListReloadPanel::setActivationStateForPanelsInReloadProcess(bool state)
{
    if (engine::GameObject* animation = reloadGameObject.get())
        animation->setActive(state);
    if (engine::GameObject* list = rankingContent.get())
        list->setActive(!state);
    if (PlayerProfileController* owner = _playerProfileController.get())
        owner->waitingForFriendRequestResponse = state;
}

void FriendListReloadPanel::update()
{
    PlayerProfileController* owner = _playerProfileController.get();
    if (!owner || !owner->waitingForFriendRequestResponse)
        return;
    FriendProfilesRequest* request = FriendProfilesRequest::GetInstance();
    if (!request || !request->hasResult)
    {
        if (engine::GameObject* animation = reloadGameObject.get())
            animation->setActive(true);
        return;
    }
    // The rows are refilled while the waiting flag is still set; the list is released for display
    // after that.
    refreshAllPanelsUsingFriendList();
    setActivationStateForPanelsInReloadProcess(false);
}

engine::Routine FriendListReloadPanel::waitForRequestToTimeOut()
{
    co_await engine::seconds(kReloadTimeoutSeconds);
    // The controller is looked up after the wait, since it may be gone by then. The timer is not
    // tied to its own tap: with taps at 0 s and 6 s, the first timer ends the wait at 10 s.
    PlayerProfileController* owner = _playerProfileController.get();
    if (!owner || !owner->waitingForFriendRequestResponse)
        co_return;
    setActivationStateForPanelsInReloadProcess(false);
    if (engine::GameObject* notice = refreshErrorPanel.get())
        notice->setActive(true);
}

bool FriendListReloadPanel::addRowsUpTo(size_t count, const std::string& rowTemplate)
{
    engine::GameObject* content = rankingContent.get();
    while (content && content->childCount() < count)
    {
        engine::GameObject* row = engine::Resources::instantiate(rowTemplate, content);
        if (!row)
            return false;
        // The new row is already counted here, so the first row in an empty content is "Row0".
        row->setName("Row" + std::to_string(content->childCount() - 1));
    }
    return content != nullptr;
}
