#pragma once
// The portrait chooser "SelectProfilePanel/Content" of the own-profile tab: eight tiles
// ("Portrait0" to "Portrait7"), each showing whether it is the one tapped last (glow; a check too
// when unlocked) and whether it is locked, and a large display of the tapped portrait with its
// name and requirement. A tap on an unlocked portrait makes it the profile's (in memory); "Exit"
// closes the chooser only and writes and uploads a portrait that changed. The back key closes
// the whole screen (PanelControllerBase) without that step.
#include "engine/core/Ref.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/online/ProfilePicture.h"

#include <cstdint>
#include <vector>

namespace engine
{
class Image;
class Text;
} // namespace engine

class PlayerProfileController;
class PlayerProfilePanelController;

class SelectPlayerProfilePicture : public PanelControllerBase
{
public:
    static constexpr int kPortraits = 8;
    static constexpr const char* kTilePrefix = "Portrait";

    void openSelectProfilePicturePanel();
    void fillSelectPicturePanel();
    /// A tap on tile `index`.
    void fillDisplayedProfilePicture(int32_t index);
    void fillAllProfilePictures();
    void setProfilePictureVars(int32_t i, bool isSelected);
    void setLockedStateOfPicture(engine::GameObject& tile, int32_t index);
    void saveIndexSelectedAtStart(int32_t index, bool pictureActiveInProfile);
    /// The chooser's "Exit".
    void onExitButtonClicked();
    engine::Button* getExitButton() override;

    /// The table, built anew at each opening.
    void createAllPortraits();

    std::vector<ProfilePicture> availableProfilePictures;
    /// Supplies the portrait images (set in the scene).
    engine::Ref<PlayerProfilePanelController> _playerProfilePanelController;
    /// Holds the tiles, found by their names (set in the scene).
    engine::Ref<engine::GameObject> pictureContent;
    int32_t indexSelectedAtStart = 0;
    int32_t currentlySelectedIndex = 0;
    bool firstIndexSelected = false;

private:
    engine::GameObject* tile(int32_t index) const;
    bool isLocked(int32_t index) const;

    engine::Ref<PlayerProfileController> _playerProfileController;
    engine::Ref<engine::Text> pictureNameText;
    engine::Ref<engine::Text> requirementsText;
    engine::Ref<engine::Image> pictureImage;
};
