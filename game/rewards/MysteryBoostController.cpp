/*
 * Draws a row from one of the two tables, turns it into a boost for the store and shows the
 * picture of its factor on the result panel. Awake collects the pictures and binds the buttons by
 * path; start decides from the setting whether the grant buttons show. Both buttons end in the
 * same grant, so they differ only in the table drawn from.
 */
#include "game/rewards/MysteryBoostController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/rewards/BoostManager.h"
#include "game/rewards/BoostSprites.h"
#include "game/rewards/MysteryBoostManager.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

namespace
{
// A drawn row always becomes a single unit; its id and odds are not carried over.
BoostInfo boostOf(const MysteryBoost& row)
{
    return BoostInfo(row.name, 1, row.factor, row.durationInSeconds);
}
} // namespace

void MysteryBoostController::awake()
{
    // One entry is added per factor, even for a null picture, because getSprite relies on equal
    // indexes: factor 10 is at index 3 in both lists.
    for (int factor : kPictureFactors)
        boostSprites.push_back(BoostSprites::getSprite(factor));
    boostPanel = gameObject().findChild(kPanelObject);
    engine::GameObject* image = gameObject().findChild("MysteryBoostPanel/BoostImage");
    boostImage = image ? image->getComponent<engine::Image>() : nullptr;
    bind("MysteryBoostButton", &MysteryBoostController::getMysteryBoost);
    bind("SuperMysteryBoostButton", &MysteryBoostController::getSuperMysteryBoost);
    bind("MysteryBoostPanel/CloseButton", &MysteryBoostController::closeBoostPanel);
}

// A path without a button is skipped, so a page may lack some of them. Every handler bound here
// goes through the click debounce, the close button's included.
void MysteryBoostController::bind(const char* path, void (MysteryBoostController::*handler)())
{
    engine::GameObject* object = gameObject().findChild(path);
    engine::Button* button = object ? object->getComponent<engine::Button>() : nullptr;
    if (!button)
        return;
    const int id = button->onClick.addListener(
        [this, handler]
        {
            if (!DoubleClickSuppressor::suppress())
                (this->*handler)();
        });
    // The listener's id is kept with its button, since onDestroy needs it to remove exactly this
    // listener.
    _bindings.emplace_back(button, id);
}

void MysteryBoostController::onDestroy()
{
    for (auto& [button, id] : _bindings)
        if (engine::Button* b = button.get())
            b->onClick.removeListener(id);
    _bindings.clear();
}

void MysteryBoostController::start()
{
    _mysteryBoostManager = &MysteryBoostManager::getInstance();
    const bool offered = platform::Settings::current().getBool(platform::SettingKey::kMysteryBoostButtons, false);
    for (const char* button : {"MysteryBoostButton", "SuperMysteryBoostButton"})
        if (engine::GameObject* object = gameObject().findChild(button))
            object->setActive(offered);
}

BoostInfo MysteryBoostController::getMysteryBoostBoostInfo()
{
    return boostOf(MysteryBoostManager::draw(MysteryBoostManager::getInstance().getAllMysteryBoosts()));
}

BoostInfo MysteryBoostController::getSuperMysteryBoostBoostInfo()
{
    return boostOf(MysteryBoostManager::draw(MysteryBoostManager::getInstance().getAllSuperMysteryBoosts()));
}

void MysteryBoostController::getMysteryBoost()
{
    grant(getMysteryBoostBoostInfo());
}

void MysteryBoostController::getSuperMysteryBoost()
{
    grant(getSuperMysteryBoostBoostInfo());
}

void MysteryBoostController::grant(BoostInfo boost)
{
    // Read before the boost is moved into the store, as the picture still needs it afterwards.
    const int factor = boost.factor;
    BoostManager::getInstance().addBoostToList(std::move(boost));
    if (engine::GameObject* panel = boostPanel.get())
        panel->setActive(true);
    if (engine::Image* image = boostImage.get())
        image->setSprite(getSprite(factor));
}

// Matches the factor exactly and takes no nearest picture. Every factor in the two tables occurs
// in the list. The second bound keeps the index inside boostSprites, which is empty until awake
// has run.
engine::SpriteRef MysteryBoostController::getSprite(int factor) const
{
    for (size_t i = 0; i < std::size(kPictureFactors) && i < boostSprites.size(); ++i)
        if (kPictureFactors[i] == factor)
            return boostSprites[i];
    return nullptr;
}

void MysteryBoostController::closeBoostPanel()
{
    if (engine::GameObject* panel = boostPanel.get())
        panel->setActive(false);
}
