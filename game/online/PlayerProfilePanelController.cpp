/*
 * Shows the own profile and passes changes of name and picture on. start finds the widgets by
 * path, then the PlayerProfileController, listens for the end of a name edit and finally fills
 * everything in. The number, sprite, city and title shown all derive from the scene id, a letter
 * for the business followed by a digit for the city. previousName carries the name through an
 * edit: update takes it at focus, changePlayerName compares against it, and
 * onNameAlreadyExistsEvent restores it.
 */
#include "game/online/PlayerProfilePanelController.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/foundation/IdleCashProgressController.h"
#include "game/foundation/IdleNumber.h"
#include "game/foundation/SaveFileType.h"
#include "game/foundation/ScriptTexts.h"
#include "game/online/PlayerProfileController.h"
#include "game/online/SelectPlayerProfilePicture.h"
#include "game/widgets/ChildText.h"

namespace
{
using Location = GameManager::Location;
constexpr const char* kContent = "Viewport/Content";
// Index 0 to 3 is the city in all three lists, in the order Location1 to Location4. The widget
// names must equal those PlayerProfileLayout creates.
constexpr const char* kCashTexts[] = {"NewYorkText", "ChicagoText", "HollywoodText", "LasVegasText"};
constexpr const char* kCityImages[] = {"NewYorkImage", "ChicagoImage", "HollywoodImage", "LasVegasImage"};
constexpr const char* kCityNames[] = {"New York", "Chicago", "Hollywood", "Las Vegas"};

bool contains(const std::string& text, char c)
{
    return text.find(c) != std::string::npos;
}

void show(engine::GameObject* object, bool shown)
{
    // Null is ignored, so callers can hand over an optional widget unchecked.
    if (object)
        object->setActive(shown);
}
} // namespace

void PlayerProfilePanelController::start()
{
    // Must run first: the listener below needs nameInputField, and fillProfileInfos needs the
    // other widgets.
    initPanelComponents();
    _playerProfileController = PlayerProfileController::find();
    if (engine::GameObject* chooser = selectProfilePanel.get())
        _selectPlayerProfilePicture = engine::componentAt<SelectPlayerProfilePicture>(*chooser, "Content");
    if (engine::InputField* field = nameInputField.get())
        field->onEndEdit.addListener([this](const std::string&) { changePlayerName(); });
    fillProfileInfos();
}

void PlayerProfilePanelController::initPanelComponents()
{
    content = gameObject().findChild(kContent);
    // Without the content object the widget references are left as they are, and the later steps
    // test each one before using it.
    if (!content)
        return;
    const engine::GameObject& c = *content;
    nameInputField = engine::componentAt<engine::InputField>(c, "Name/Name/InputField");
    profilePicture = engine::componentAt<engine::Image>(c, "Profile/ProfilePicture/ProfileImage");
    furthestUnlockedLocation = engine::componentAt<engine::Text>(c, "Profile/LocationInformation/ContentText01");
    furthestUnlockedLocationImage = engine::componentAt<engine::Image>(c, "Profile/LocationInformation/Image");
    unlockedLocations = engine::componentAt<engine::Text>(c, "LocationInformations/InformationPanel/NumberText");
    const std::array<engine::GameObject*, 4> cities = cityImages(c);
    for (size_t i = 0; i < cities.size(); ++i)
        cityGOs[i] = cities[i];
}

std::array<engine::GameObject*, 4> PlayerProfilePanelController::cityImages(const engine::GameObject& content)
{
    std::array<engine::GameObject*, 4> found{};
    engine::GameObject* cities = content.findChild("CityInformations/InformationPanel/Cities");
    // A missing parent ends the loop at once and leaves all entries null; a missing image leaves
    // only its own entry null.
    for (size_t i = 0; i < found.size() && cities; ++i)
        found[i] = cities->findChild(kCityImages[i]);
    return found;
}

void PlayerProfilePanelController::showIdleCash(const engine::GameObject& content, const std::array<double, 4>& perCity)
{
    engine::GameObject* panel = content.findChild("TotalIdleCash/InformationPanel");
    for (size_t i = 0; i < perCity.size() && panel; ++i)
        setChildText(*panel, kCashTexts[i], IdleNumber(perCity[i]).ToString() + "/s");
}

void PlayerProfilePanelController::fillProfileInfos()
{
    PlayerProfileController* owner = _playerProfileController.get();
    const bool hasProfile = owner && owner->getPlayerProfile();
    // Set before the return, so that without a profile neither name nor picture can be edited, and
    // a later call with a profile allows it again.
    setInputAllowed(hasProfile);
    if (!hasProfile)
        return;
    const PlayerProfile& profile = *owner->getPlayerProfile();
    const std::string& id = profile.sceneIdLastUnlockedLocation;
    loadProfilePicture(profile.pictureIndex);
    // The amounts come straight from the progress controller, not from the profile, whose cash
    // values are only as recent as its last refresh.
    if (IdleCashProgressController* progress = IdleCashProgressController::GetInstance(); progress && content)
        showIdleCash(*content, {progress->getTotalIdleCashForLocation(Location::Location1),
                                progress->getTotalIdleCashForLocation(Location::Location2),
                                progress->getTotalIdleCashForLocation(Location::Location3),
                                progress->getTotalIdleCashForLocation(Location::Location4)});
    if (engine::Text* number = unlockedLocations.get())
        number->setText(std::to_string(getNumberForUnlockedLocation(id)));
    if (engine::InputField* field = nameInputField.get())
    {
        field->setCharacterLimit(kNameCharacterLimit);
        // Set without notification, so that filling the field does not pass for input by the
        // player.
        field->setTextWithoutNotify(profile.name);
    }
    // Kept equal to the field, so that ending an edit without a change sends nothing.
    previousName = profile.name;
    activateUnlockedCityObjects(id);
    if (engine::Text* business = furthestUnlockedLocation.get())
        business->setText(getSceneNameFromSceneId(id));
    if (engine::Image* picture = furthestUnlockedLocationImage.get())
        picture->setSprite(getSpriteForUnlockedLocation(id));
}

void PlayerProfilePanelController::setInputAllowed(bool allowed)
{
    if (engine::InputField* field = nameInputField.get())
        field->setInteractable(allowed);
    if (engine::Button* portrait = profilePictureButton.get())
        portrait->setInteractable(allowed);
}

void PlayerProfilePanelController::update()
{
    engine::InputField* field = nameInputField.get();
    PlayerProfileController* owner = _playerProfileController.get();
    // inputFieldAlreadyFocused lets this run once per edit: the name is taken in the first frame
    // with focus and stays untouched until changePlayerName clears the flag.
    if (!field || !field->isFocused() || inputFieldAlreadyFocused || !owner || !owner->getPlayerProfile())
        return;
    previousName = owner->getPlayerProfile()->name;
    inputFieldAlreadyFocused = true;
}

void PlayerProfilePanelController::changePlayerName()
{
    engine::InputField* field = nameInputField.get();
    PlayerProfileController* owner = _playerProfileController.get();
    // previousName is deliberately left at the old value here. After a change from "Ann" to "Bob"
    // it still holds "Ann", which is needed if the server later refuses "Bob".
    if (field && owner && field->text() != previousName)
        owner->changeProfileName(field->text());
    inputFieldAlreadyFocused = false;
}

void PlayerProfilePanelController::onNameAlreadyExistsEvent()
{
    show(nameAlreadyExistsPanel.get(), true);
    if (engine::InputField* field = nameInputField.get())
        field->setTextWithoutNotify(previousName);
    // Set directly in the profile, because changeProfileName would start another upload.
    if (PlayerProfileController* owner = _playerProfileController.get(); owner && owner->_playerProfile)
        owner->_playerProfile->name = previousName;
}

void PlayerProfilePanelController::closeNameAlreadyExistsPanel()
{
    show(nameAlreadyExistsPanel.get(), false);
}

void PlayerProfilePanelController::openSelectProfilePanel()
{
    PlayerProfileController* owner = _playerProfileController.get();
    SelectPlayerProfilePicture* chooser = _selectPlayerProfilePicture.get();
    if (!owner || !owner->getPlayerProfile() || !chooser)
        return;
    // The chooser's own opening step runs before its panel becomes visible.
    chooser->openSelectProfilePicturePanel();
    show(selectProfilePanel.get(), true);
}

void PlayerProfilePanelController::loadProfilePicture(int32_t index)
{
    if (engine::Image* image = profilePicture.get())
        image->setSprite(getProfilePicture(index));
}

engine::SpriteRef PlayerProfilePanelController::getProfilePicture(int32_t index) const
{
    // The range is tested before the cast, since a negative index would turn into a huge size_t.
    // An index out of range gets the default picture; a sprite list too short for the result gives
    // null.
    const bool known = index >= 0 && index <= PlayerProfile::kLastPictureIndex;
    const size_t at = static_cast<size_t>(known ? index : PlayerProfile::kDefaultPictureIndex);
    return at < profilePictureSprites.size() ? profilePictureSprites[at] : nullptr;
}

int PlayerProfilePanelController::getNumberFromLetter(char letter)
{
    // The letter C has no number, so D follows B with 3. 0 means that the letter is no business.
    switch (letter)
    {
    case 'A':
        return 1;
    case 'B':
        return 2;
    case 'D':
        return 3;
    case 'E':
        return 4;
    case 'F':
        return 5;
    default:
        return 0;
    }
}

// The numbers run through the first three cities only: a Las Vegas business counts from 1 again.
int PlayerProfilePanelController::getNumberFromFigure(char figure)
{
    switch (figure)
    {
    case '2':
        return kBusinessesPerCity;
    case '3':
        return 2 * kBusinessesPerCity;
    default:
        return 0;
    }
}

int PlayerProfilePanelController::getNumberForUnlockedLocation(const std::string& sceneId)
{
    // The length test also guarantees that both characters read below exist. 0 tells callers that
    // the id has no number.
    if (sceneId.size() != 2 || !SaveFileTypes::isSceneType(SaveFileTypes::fromName(sceneId)))
        return 0;
    // "B2" gives 2 + kBusinessesPerCity, while "B1" and "B4" both give 2.
    return getNumberFromLetter(sceneId[0]) + getNumberFromFigure(sceneId[1]);
}

engine::SpriteRef PlayerProfilePanelController::getSpriteForUnlockedLocation(const std::string& sceneId) const
{
    const int number = getNumberForUnlockedLocation(sceneId);
    // Numbers start at 1 and the list at 0, so number 1 takes the first sprite. 0 or a number
    // beyond the list gives no sprite.
    if (number < 1 || static_cast<size_t>(number) > locationSprites.size())
        return nullptr;
    return locationSprites[static_cast<size_t>(number - 1)];
}

std::string PlayerProfilePanelController::getCityFromSceneId(const std::string& sceneId)
{
    for (char digit = '1'; digit <= '4'; ++digit)
        if (contains(sceneId, digit))
            return kCityNames[digit - '1'];
    return kUnknownCity;
}

std::string PlayerProfilePanelController::getSceneNameFromSceneId(const std::string& sceneId)
{
    // An id without a number gives an empty text instead of a title with an unknown city. "A2"
    // gives the localized name followed by " - Chicago".
    if (getNumberForUnlockedLocation(sceneId) == 0)
        return {};
    return ScriptTexts::Localize(sceneId) + " - " + getCityFromSceneId(sceneId);
}

void PlayerProfilePanelController::activateUnlockedCityObjects(const std::string& sceneId)
{
    // The images shown run from the first city to the one reached. For "B3" neither city1 nor
    // city2 holds, so beyond shows the second and third image, and the digit 3 hides the fourth;
    // "B4" shows all four.
    const bool city1 = contains(sceneId, '1');
    const bool city2 = !city1 && contains(sceneId, '2');
    const bool beyond = !city1 && !city2;
    show(cityGOs[0].get(), true);
    show(cityGOs[1].get(), !city1);
    show(cityGOs[2].get(), beyond);
    show(cityGOs[3].get(), beyond && !contains(sceneId, '3'));
}
