#pragma once
// The own-profile tab of the screen "PlayerProfile": the name field, the portrait (which opens the
// chooser), the idle cash per second of each city and the furthest business with its city images,
// filled once when the tab starts. Its lookups draw portraits and businesses for the ranking, the
// friend dialog and the friendship tab too: a portrait outside 0 to 7 draws portrait 1, a scene id
// that names no business has no picture and the number 0. Without an own profile (no user id yet)
// the name field and the portrait take no input.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/GameManager.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine
{
class Button;
class Image;
class InputField;
class Text;
} // namespace engine

class PlayerProfileController;
class SelectPlayerProfilePicture;

class PlayerProfilePanelController : public engine::Component
{
public:
    static constexpr int kNameCharacterLimit = 30;
    static constexpr int kBusinessesPerCity = 5;
    static constexpr const char* kUnknownCity = "NewYork";

    /// Fills the whole tab from the own profile (nothing without one).
    void fillProfileInfos();
    /// The end of an edit of the name field: a changed text is written and uploaded.
    void changePlayerName();
    /// The server refused the new name: the notice, and the name from before the edit back.
    void onNameAlreadyExistsEvent();
    void closeNameAlreadyExistsPanel();
    void openSelectProfilePanel();
    void loadProfilePicture(int32_t index);

    engine::SpriteRef getProfilePicture(int32_t index) const;
    /// 1 ("A1") to 15 ("F3"); 0 for an id that names no business of the first three cities.
    static int getNumberForUnlockedLocation(const std::string& sceneId);
    /// The business's picture; none for number 0.
    engine::SpriteRef getSpriteForUnlockedLocation(const std::string& sceneId) const;
    /// The localized business name + " - " + its city; empty for an id that names no business.
    static std::string getSceneNameFromSceneId(const std::string& sceneId);
    static std::string getCityFromSceneId(const std::string& sceneId);
    /// New York always; Chicago from city 2 on; Hollywood and Las Vegas as the city digit says.
    void activateUnlockedCityObjects(const std::string& sceneId);
    static int getNumberFromLetter(char letter);
    static int getNumberFromFigure(char figure);
    /// The four cities' values as display text + "/s" in "TotalIdleCash/InformationPanel" below `content`.
    static void showIdleCash(const engine::GameObject& content, const std::array<double, 4>& perCity);
    /// The image of each city below "CityInformations/InformationPanel/Cities" of `content`, New York first.
    static std::array<engine::GameObject*, 4> cityImages(const engine::GameObject& content);

    /// One picture per business number 1 to 15, at position number - 1 (set in the scene).
    std::vector<engine::SpriteRef> locationSprites;
    /// One portrait per index 0 to 7 (set in the scene).
    std::vector<engine::SpriteRef> profilePictureSprites;
    engine::Ref<engine::GameObject> selectProfilePanel;
    engine::Ref<engine::GameObject> nameAlreadyExistsPanel;
    /// The portrait's button (set in the scene); it takes no taps without an own profile.
    engine::Ref<engine::Button> profilePictureButton;

    std::string previousName;
    bool inputFieldAlreadyFocused = false;

protected:
    void start() override;
    /// Remembers the name when an edit begins (saveCurrentlyEnteredName).
    void update() override;

private:
    void initPanelComponents();
    void setInputAllowed(bool allowed);

    engine::Ref<engine::InputField> nameInputField;
    engine::Ref<engine::Image> profilePicture;
    engine::Ref<engine::Text> furthestUnlockedLocation;
    engine::Ref<engine::Image> furthestUnlockedLocationImage;
    engine::Ref<engine::Text> unlockedLocations;
    std::array<engine::Ref<engine::GameObject>, 4> cityGOs;
    engine::Ref<engine::GameObject> content;
    engine::Ref<PlayerProfileController> _playerProfileController;
    engine::Ref<SelectPlayerProfilePicture> _selectPlayerProfilePicture;
};
