/*
 * Fills friend rows for the tabs and the dialog that a tap on such a row opens. fillFriendRow()
 * stores a copy of the profile in the row's click listener; the tap passes that copy to
 * startDialog(), which writes texts, pictures, city images and cash under "Content" and then shows
 * the dialog. Portraits and business pictures come from the PlayerProfilePanelController; without
 * it those images keep what they showed before.
 */
#include "game/online/FriendProfilePanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/online/PlayerProfilePanelController.h"
#include "game/widgets/ChildText.h"

namespace
{
// A path without an Image is skipped silently, so a row or dialog that lacks one of the pictures
// still gets the rest.
void setImage(const engine::GameObject& root, std::string_view path, engine::SpriteRef sprite)
{
    if (engine::Image* image = engine::componentAt<engine::Image>(root, path))
        image->setSprite(std::move(sprite));
}
} // namespace

void FriendProfilePanelController::fillFriendRow(engine::GameObject& row, const PlayerProfile& profile,
                                                 const PlayerProfilePanelController* lookups,
                                                 FriendProfilePanelController* dialog)
{
    if (engine::Button* button = row.getComponent<engine::Button>())
    {
        // Rows are reused on each refill. Without this, a row filled twice would open the dialog
        // twice on one tap, first with the outdated profile.
        button->onClick.removeAllListeners();
        // The listener holds a Ref and checks it at the tap, because the row may outlive the
        // dialog. The profile is captured by value, so sorting or replacing the tab's list later
        // does not change what this row opens.
        engine::Ref<FriendProfilePanelController> target = dialog;
        button->onClick.addListener(
            [target, profile]
            {
                if (FriendProfilePanelController* shown = target.get())
                    shown->startDialog(profile);
            });
    }
    setChildText(row, "Panel/FriendNameText", profile.name);
    if (lookups)
        setImage(row, "Panel/ProfilePicture", lookups->getProfilePicture(profile.pictureIndex));
    row.setActive(true);
}

void FriendProfilePanelController::startDialog(const PlayerProfile& profile)
{
    if (engine::GameObject* content = gameObject().findChild("Content"))
    {
        fillFriendProfile(*content, profile);
        activateUnlockedCityObjects(*content, profile.sceneIdLastUnlockedLocation);
        // The amounts go by position in the order New York, Chicago, Hollywood, Las Vegas.
        PlayerProfilePanelController::showIdleCash(*content, {profile.newYorkIdleCash, profile.chicagoIdleCash,
                                                              profile.hollywoodIdleCash, profile.lasVegasIdleCash});
    }
    gameObject().setActive(true);
}

void FriendProfilePanelController::fillFriendProfile(const engine::GameObject& content, const PlayerProfile& profile)
{
    const std::string& business = profile.sceneIdLastUnlockedLocation;
    setChildText(content, "Header", profile.name);
    setChildText(content, "Profile/LocationDetails/LocationName",
                 PlayerProfilePanelController::getSceneNameFromSceneId(business));
    setChildText(content, "LocationInformations/InformationPanel/NumberText",
                 std::to_string(PlayerProfilePanelController::getNumberForUnlockedLocation(business)));
    // Name and number of the business come from static functions and are set in any case; the
    // pictures need the controller instance.
    if (const PlayerProfilePanelController* lookups = _playerProfilePanelController.get())
    {
        setImage(content, "Profile/ProfilePicture/ProfileImage", lookups->getProfilePicture(profile.pictureIndex));
        setImage(content, "Profile/LocationDetails/LocationIcon", lookups->getSpriteForUnlockedLocation(business));
    }
}

void FriendProfilePanelController::activateUnlockedCityObjects(const engine::GameObject& content,
                                                               const std::string& sceneId)
{
    const std::array<engine::GameObject*, 4> cities = PlayerProfilePanelController::cityImages(content);
    // Index 0 stands for digit '1', so an id containing '3' shows cities[2] and hides the images
    // whose digits it lacks. An id without a digit from 1 to 4 hides all four.
    for (size_t i = 0; i < cities.size(); ++i)
        if (cities[i])
            cities[i]->setActive(sceneId.find(static_cast<char>('1' + i)) != std::string::npos);
}

void FriendProfilePanelController::onExitButtonClicked()
{
    gameObject().setActive(false);
}
