// The map's business buttons and city locks, drawn by one walk over the scene order list.
#include "game/interface/MapController.h"

#include "engine/core/GameObject.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/IEventInfos.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/interface/MapFakeOffer.h"
#include "game/interface/SceneOrderList.h"
#include "game/simulation/UnlockPrices.h"

namespace
{
// Finds the child by name on each call and skips a missing one, so buttons need not all have the
// same children.
void showChild(engine::GameObject& parent, const char* name, bool visible)
{
    if (engine::GameObject* child = parent.findChild(name); child && child->activeSelf() != visible)
        child->setActive(visible);
}
} // namespace

const engine::Color MapController::kLockedTint{0.5377358f, 0.5377358f, 0.5377358f, 1.f};

// Turns a city into an array index by subtracting 1; a value outside the four cities, or a city
// that was not found, gives nullptr.
engine::GameObject* MapController::mapOf(GameManager::Location city) const
{
    const int index = static_cast<int>(city) - 1;
    if (index < 0 || index > 3 || !_locations[index])
        return nullptr;
    return _locations[index]->findChild("Map");
}

engine::GameObject* MapController::cityLock(GameManager::Location city) const
{
    const int index = static_cast<int>(city) - 1;
    return index >= 0 && index < 4 ? _cityLocks[index].get() : nullptr;
}

// The id alone decides the city, whose map must have a child with exactly that name. Gives nullptr
// before findLocations has run.
engine::GameObject* MapController::businessButton(const std::string& sceneId) const
{
    engine::GameObject* map = mapOf(GameManager::getLocation(sceneId));
    return map ? map->findChild(sceneId) : nullptr;
}

// The walk carries the ownership of the buttons just drawn, so the order of the list decides which
// business is next on offer. An id without a button is skipped and leaves the walk as it was.
void MapController::HandleButtons(bool addButtonHandler)
{
    WalkState walk;
    for (const std::string& id : SceneOrderList::ids())
        if (engine::GameObject* button = businessButton(id))
            drawButton(id, *button, addButtonHandler, walk);
    // The last city's lock is set even when no button of that city was drawn: its first business
    // then counts as not owned, and the last drawn button tells whether the lock is on offer.
    if (addButtonHandler && walk.city != GameManager::Location::Location4)
        HandleNewLocation(GameManager::Location::Location4, false, walk.lastState);
    // Ownership of "D1" can change without a new tutorial revision, so the cop lock is decided
    // again with each redraw.
    refreshCopLock();
}

// Outside the demonstration, an owned business followed by two unowned ones draws as follows: the
// first unowned one shows its name and price, the second only its locked look. A business is on
// offer only right after an owned one.
void MapController::drawButton(const std::string& id, engine::GameObject& button, bool addButtonHandler,
                               WalkState& walk)
{
    const bool enabled = _purchases.isOwned(id);
    engine::Image* image = button.getComponent<engine::Image>();
    if (image)
    {
        auto own = pictures.find(id);
        // An owned id without an entry in pictures gets a null sprite.
        image->setSprite(enabled ? (own != pictures.end() ? own->second : nullptr)
                                 : (MapPurchases::isEventId(id) ? LockedEvents : Locked));
    }
    const GameManager::Location city = GameManager::getLocation(id);
    // True at the first button of each city after the first, so id is the business its lock sells.
    // This relies on the list keeping a city's ids together.
    if (addButtonHandler && city != walk.city)
    {
        HandleNewLocation(city, enabled, walk.lastState);
        engine::GameObject* lock = cityLock(city);
        if (engine::Button* lockButton = lock ? lock->getComponent<engine::Button>() : nullptr)
        {
            _bindings.bind(lockButton, [this, id] { onLocationLockButtonClicked(id); });
            // A tap on the lock's own unlock button is a tap on the lock.
            if (engine::GameObject* inner = lock->findChild("UnlockButton"))
                _bindings.bind(inner->getComponent<engine::Button>(), [this, id] { onLocationLockButtonClicked(id); });
            // Keyed by the city's first scene id, not by the city.
            locationUnlockButtons[id] = lockButton;
        }
        walk.city = city;
    }
    show(&button, true);

    std::string fakeId;
    // Three outcomes: no candidate, drawn by the normal rule; candidate with a fakeId, drawn as an
    // offer at that id's price; candidate without one, drawn with neither name nor price.
    const bool fakeCandidate = applyFakeRule(id, button, enabled, walk, fakeId);
    const bool faking = fakeCandidate && !fakeId.empty();
    if (std::optional<std::string> title = Service<IEventInfos>::get().getProperty(id, "EventTitle");
        title && !title->empty())
        setText(button.findChild("Name"), *title);
    showChild(button, "Name", faking || (!fakeCandidate && (enabled || walk.lastState)));
    showChild(button, "Locked", !enabled);
    if (image)
        image->setColor(enabled ? engine::Color::white() : kLockedTint);
    showChild(button, "Image", true);

    double price = 0.0;
    if (faking || (walk.lastState && !enabled && !fakeCandidate))
    {
        price = MapPurchases::businessPrice(faking ? fakeId : id).getValue();
        // Without a positive price there is nothing to offer, so the name goes too.
        if (price <= 0.0)
            showChild(button, "Name", false);
    }
    if (engine::GameObject* number = button.findChild("unlock_number"); number && price > 0.0)
        setText(number, IdleNumber(price).ToString());
    // Whether this child is active is also the record HandleDialog reads to tell an offered
    // business from an unavailable one.
    showChild(button, "unlock_number", price > 0.0);
    showChild(button, "unlock_panel", price > 0.0);
    if (price > 0.0)
    {
        // A business on offer drops the lock and the grey tint set above, but keeps its locked
        // sprite.
        showChild(button, "Locked", false);
        if (image)
            image->setColor(engine::Color::white());
    }
    showPrestige(id, button, enabled);
    // Shift the older value first; the other order would make both fields equal to the current
    // state.
    walk.stateBeforeLast = walk.lastState;
    walk.lastState = enabled;
}

bool MapController::applyFakeRule(const std::string& id, engine::GameObject& button, bool enabled,
                                  const WalkState& walk, std::string& fakeId)
{
    engine::GameObject* fake = button.findChild("fake_unlock_number");
    // A reference to the shared flag, so setting it here also affects HandleDialog and the
    // remaining buttons of this walk.
    bool& stopFaking = MapFakeOffer::stopFaking();
    // Owning a button that carries the fake label ends the demonstration.
    if (enabled && fake)
        stopFaking = true;
    if (stopFaking)
    {
        _isFaking = false;
        return false;
    }
    engine::Text* text = fake ? fake->getComponent<engine::Text>() : nullptr;
    // The label must hold a two-character id; this also makes reading its first character below
    // valid.
    if (!text || text->text().size() != 2)
        return false;
    // Needs the button two places back to be owned and the label's first letter to sort before
    // this id's: "D1" on button "E1" passes, "E1" on "E1" does not.
    _isFaking = walk.stateBeforeLast && text->text()[0] < id[0];
    if (_isFaking)
        fakeId = text->text();
    return true;
}

void MapController::showPrestige(const std::string& id, engine::GameObject& button, bool enabled)
{
    engine::GameObject* panel = button.findChild("PrestigePanel");
    GameManager* game = _gameManager.get();
    if (!panel || !enabled || !game)
        return;
    const SceneInfo* record = game->getSceneInfo(id, false);
    // Without a record the counter is -1, which matches no child, so all are hidden. A counter of
    // 2 shows only the third child.
    const int counter = record ? record->PrestigeCounter : -1;
    show(panel, true);
    for (size_t i = 0; i < panel->childCount(); ++i)
        show(panel->child(i), static_cast<int>(i) == counter);
}

// isEnabled tells whether the city's first business is owned, wasEnabled whether the button drawn
// before it is. The lock shows while the city has a price and is not owned; wasEnabled then
// chooses between price with button and the "unlock_previous_location" hint.
void MapController::HandleNewLocation(GameManager::Location city, bool isEnabled, bool wasEnabled)
{
    engine::GameObject* lock = cityLock(city);
    if (!lock)
        return;
    const IdleNumber price = UnlockPrices::getLocationUnlockCosts(city);
    const bool shown = price.getValue() > 0.0 && !isEnabled;
    show(lock, shown);
    if (!shown)
        return;
    engine::GameObject* number = lock->findChild("unlock_number");
    show(number, wasEnabled);
    showChild(*lock, "UnlockButton", wasEnabled);
    showChild(*lock, "unlock_previous_location", !wasEnabled);
    if (!wasEnabled || !number)
        return;
    setText(number, price.ToString());
    // The coin shows the currency of the city that pays, not of the city being unlocked.
    const GameManager::Location paying = UnlockPrices::getLocationUnlockCostsLocation(city);
    engine::GameObject* coin = number->findChild("CoinImage");
    if (CoinChanger* changer = coin ? coin->getComponent<CoinChanger>() : nullptr;
        changer && paying != GameManager::Location::UnknownLocation)
        changer->Location = paying;
}

// Reads the state HandleNewLocation left on the lock; a city without a lock object counts as
// unlocked.
bool MapController::isActivatedLocationLocked() const
{
    engine::GameObject* lock = cityLock(getActivatedLocation());
    return lock && lock->activeSelf();
}
