#pragma once
// The friend dialog of the screen "PlayerProfile", opened by a tap on a row of the ranking or of
// the friendship tab: the friend's name, portrait, last business with its picture and number, the
// image of that business's city only, and the idle cash per second of each city. Each opening
// refills it; its exit hides it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/online/PlayerProfile.h"

#include <string>

class PlayerProfilePanelController;

class FriendProfilePanelController : public engine::Component
{
public:
    void startDialog(const PlayerProfile& profile);
    void onExitButtonClicked();

    /// What a friend row of either tab shows: "Panel/FriendNameText", "Panel/ProfilePicture" and a tap
    /// that opens `dialog` with the profile; the row is shown.
    static void fillFriendRow(engine::GameObject& row, const PlayerProfile& profile,
                              const PlayerProfilePanelController* lookups, FriendProfilePanelController* dialog);

    /// Supplies portraits and businesses (set in the scene).
    engine::Ref<PlayerProfilePanelController> _playerProfilePanelController;

private:
    void fillFriendProfile(const engine::GameObject& content, const PlayerProfile& profile);
    /// Exactly the image of the city whose digit the scene id holds.
    static void activateUnlockedCityObjects(const engine::GameObject& content, const std::string& sceneId);
};
