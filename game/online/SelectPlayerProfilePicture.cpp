/*
 * Runs a portrait chooser on top of the player's profile. Opening it looks up the widgets, builds
 * the table, connects the tiles and shows the profile's current portrait. Each tap goes through
 * fillDisplayedProfilePicture(), which updates the large display, the selection and, for an
 * unlocked portrait, the profile in memory, and then redraws the tiles. The portrait found at
 * opening is held until the exit button, which compares it with the profile to decide whether
 * there is a change to store.
 */
#include "game/online/SelectPlayerProfilePicture.h"

#include "engine/core/ChildLookup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ScriptTexts.h"
#include "game/online/PlayerProfileController.h"
#include "game/online/PlayerProfilePanelController.h"

namespace
{
constexpr float kLockedAlpha = 0.5f;

// A tile that lacks the child is left as it is.
void show(engine::GameObject& tile, const char* child, bool shown)
{
    if (engine::GameObject* object = tile.findChild(child))
        object->setActive(shown);
}
} // namespace

engine::Button* SelectPlayerProfilePicture::getExitButton()
{
    return engine::componentAt<engine::Button>(gameObject(), "Exit");
}

// Each row's pictureIndex must equal its position: taps look rows up by position, while the tile
// marking compares pictureIndex with the tapped index. The last text is only displayed; whether a
// portrait is locked is asked of the profile controller.
void SelectPlayerProfilePicture::createAllPortraits()
{
    const std::string none = ScriptTexts::Localize("None");
    availableProfilePictures = {
        {"Marisol Quenty", 0, none},
        {"Lou The Glazier", 1, none},
        {"Velvet Voice Dorina", 2, "Unlock Chicago"},
        {"Ottavio Brenzel", 3, "Unlock Chicago"},
        {"Quickdraw Odile", 4, "Unlock Hollywood"},
        {"Nico Kid", 5, "Unlock Hollywood"},
        {"Rosetta Nightshade", 6, "Unlock Las Vegas"},
        {"Long Ears Lenny", 7, "Unlock Las Vegas"},
    };
}

void SelectPlayerProfilePicture::openSelectProfilePicturePanel()
{
    _playerProfileController = PlayerProfileController::find();
    const engine::GameObject& self = gameObject();
    pictureNameText = engine::componentAt<engine::Text>(self, "SelectedProfilePanel/ProfilePictureName");
    requirementsText = engine::componentAt<engine::Text>(self, "SelectedProfilePanel/ContentText02");
    pictureImage = engine::componentAt<engine::Image>(self, "SelectedProfilePanel/ProfilePicture");
    createAllPortraits();
    for (int32_t i = 0; i < static_cast<int32_t>(availableProfilePictures.size()); ++i)
        if (engine::Button* button = tile(i) ? tile(i)->getComponent<engine::Button>() : nullptr)
        {
            // The chooser can be opened repeatedly; without this, each opening would add another
            // listener and one tap would run several times.
            button->onClick.removeAllListeners();
            button->onClick.addListener([this, i] { fillDisplayedProfilePicture(i); });
        }
    fillSelectPicturePanel();
}

// The order matters: the first call records the profile's portrait in indexSelectedAtStart, which
// the second displays. The second call also redraws the tiles, replacing a glow left from an
// earlier selection.
void SelectPlayerProfilePicture::fillSelectPicturePanel()
{
    fillAllProfilePictures();
    fillDisplayedProfilePicture(indexSelectedAtStart);
}

engine::GameObject* SelectPlayerProfilePicture::tile(int32_t index) const
{
    engine::GameObject* tiles = pictureContent.get();
    return tiles ? tiles->findChild(kTilePrefix + std::to_string(index)) : nullptr;
}

// Without a profile controller every portrait counts as locked, so none can be written to a
// profile.
bool SelectPlayerProfilePicture::isLocked(int32_t index) const
{
    PlayerProfileController* owner = _playerProfileController.get();
    return !owner || owner->isProfilePictureIndexLocked(index);
}

void SelectPlayerProfilePicture::fillAllProfilePictures()
{
    PlayerProfileController* owner = _playerProfileController.get();
    if (!owner || !owner->getPlayerProfile())
        return;
    for (int32_t i = 0; i < kPortraits; ++i)
    {
        saveIndexSelectedAtStart(i, i == owner->getPlayerProfile()->pictureIndex);
        const bool isSelected = i < static_cast<int32_t>(availableProfilePictures.size()) &&
                                currentlySelectedIndex == availableProfilePictures[static_cast<size_t>(i)].pictureIndex;
        setProfilePictureVars(i, isSelected);
    }
}

// Keeps the first match and ignores later ones until the exit button. Taps change the profile's
// index and redraw all tiles; if the start index followed, no change would be seen on exit. With
// portrait 1 at opening and a tap on an unlocked 0, the profile holds 0 but the start index stays
// 1.
void SelectPlayerProfilePicture::saveIndexSelectedAtStart(int32_t index, bool pictureActiveInProfile)
{
    if (!pictureActiveInProfile || firstIndexSelected)
        return;
    indexSelectedAtStart = index;
    firstIndexSelected = true;
}

void SelectPlayerProfilePicture::setProfilePictureVars(int32_t i, bool isSelected)
{
    engine::GameObject* t = tile(i);
    if (!t)
        return;
    show(*t, "SelectedGlow", isSelected);
    show(*t, "SelectedIcon", isSelected && !isLocked(i));
    setLockedStateOfPicture(*t, i);
}

void SelectPlayerProfilePicture::setLockedStateOfPicture(engine::GameObject& tileObject, int32_t index)
{
    const bool locked = isLocked(index);
    show(tileObject, "LockIcon", locked);
    // The colour is set in both cases, so a tile dimmed at an earlier draw returns to full opacity
    // once it is unlocked.
    if (engine::Image* picture = engine::componentAt<engine::Image>(tileObject, "Picture"))
        picture->setColor(engine::Color{1.f, 1.f, 1.f, locked ? kLockedAlpha : 1.f});
}

void SelectPlayerProfilePicture::fillDisplayedProfilePicture(int32_t index)
{
    if (index < 0 || index >= static_cast<int32_t>(availableProfilePictures.size()))
        return;
    const ProfilePicture& portrait = availableProfilePictures[static_cast<size_t>(index)];
    if (engine::Image* image = pictureImage.get(); image && _playerProfilePanelController)
        image->setSprite(_playerProfilePanelController->getProfilePicture(index));
    if (engine::Text* requirement = requirementsText.get())
        requirement->setText(portrait.unlockText);
    if (engine::Text* name = pictureNameText.get())
        name->setText(portrait.pictureName);
    // Set before the tiles are redrawn below, because the redraw takes the glow's position from
    // it. It changes for locked portraits too.
    currentlySelectedIndex = index;
    PlayerProfileController* owner = _playerProfileController.get();
    // A locked portrait can be looked at but not taken: with 1 in the profile and a tap on a
    // locked 4, the display and glow move to 4 while the profile keeps 1.
    if (owner && owner->_playerProfile && !isLocked(index))
        owner->_playerProfile->pictureIndex = index;
    fillAllProfilePictures();
}

void SelectPlayerProfilePicture::onExitButtonClicked()
{
    PlayerProfileController* owner = _playerProfileController.get();
    // Going back to the starting portrait before leaving counts as no change, so nothing is
    // stored.
    if (owner && owner->getPlayerProfile() && owner->getPlayerProfile()->pictureIndex != indexSelectedAtStart)
    {
        const int32_t chosen = owner->getPlayerProfile()->pictureIndex;
        owner->changeProfilePicture(chosen);
        if (PlayerProfilePanelController* tab = _playerProfilePanelController.get())
            tab->loadProfilePicture(chosen);
    }
    // Lets the next opening record its own starting portrait; otherwise it would compare with the
    // one from this visit.
    firstIndexSelected = false;
    if (engine::GameObject* parent = gameObject().parent())
        parent->setActive(false);
}
