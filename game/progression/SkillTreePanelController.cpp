/*
 * Drives the skill-tree screen by turning clicks into calls on SkillTreeManager and redrawing from
 * what that manager holds afterwards. The bindings are made in awake, then startDialog lines the
 * tree up with the cards, selects the first card and only then lets the upgrade button work. After
 * a successful action refreshAll copies the tree's levels into the cards and draws the lanes, the
 * selected card and the point counters from them. The selected card is shared state: the upgrade
 * and the confirmation popup both read it. The amount and colour of a missing-points offer are
 * kept in fields between showing the prices and the click that buys. Elements are looked up by
 * child path, and one that is not found is skipped.
 */
#include "game/progression/SkillTreePanelController.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/CoinChanger.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/MessageSceneController.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/ZylLogger.h"
#include "game/progression/PlaceholderText.h"
#include "game/progression/SkillTreeManager.h"
#include "game/progression/SkilltreeCard.h"

namespace
{
// This path has no trailing slash while the two below have one, so a child of it is joined with an
// explicit "/" and a child of the others is appended directly.
constexpr const char* kSkills = "ZoomPanel/Skills";
constexpr const char* kSelected = "Bottom/SelectedCard/";
constexpr const char* kMissing = "NotEnoughSkillpoints/Panel/";

std::string levelText(int level)
{
    return ScriptTexts::Localize("Level") + " " + std::to_string(level);
}

engine::Image* imageOf(engine::GameObject* object)
{
    // Takes null so that a lookup can be passed straight in, as in imageOf(find(path)); a missing
    // object and an object without an Image both come back as null.
    return object ? object->getComponent<engine::Image>() : nullptr;
}

bool childActive(engine::GameObject& object, const char* name)
{
    engine::GameObject* found = object.findChild(name);
    return found && found->activeSelf();
}

void setChildActive(engine::GameObject& object, const char* name, bool active)
{
    if (engine::GameObject* found = object.findChild(name))
        found->setActive(active);
}
} // namespace

// Elements.

engine::GameObject* SkillTreePanelController::find(const std::string& path) const
{
    return gameObject().findChild(path);
}

engine::Text* SkillTreePanelController::text(const std::string& path) const
{
    engine::GameObject* object = find(path);
    return object ? object->getComponent<engine::Text>() : nullptr;
}

void SkillTreePanelController::setText(const std::string& path, const std::string& value) const
{
    if (engine::Text* t = text(path))
        t->setText(value);
}

void SkillTreePanelController::setActive(const std::string& path, bool active) const
{
    if (engine::GameObject* object = find(path))
        object->setActive(active);
}

void SkillTreePanelController::playClick()
{
    if (_audioSource)
        _audioSource->play();
}

engine::Button* SkillTreePanelController::getExitButton()
{
    engine::GameObject* close = find("Top/CloseButton");
    return close ? close->getComponent<engine::Button>() : nullptr;
}

void SkillTreePanelController::bindButton(const std::string& path, std::function<void()> handler)
{
    // A path that is not found, or an object there without a Button, leaves the handler unbound
    // and reports nothing, so a renamed element shows up only as a button that does not react.
    if (engine::GameObject* object = find(path))
        if (auto* button = object->getComponent<engine::Button>())
            bindClick(*button, std::move(handler));
}

// Walks the direct children on each call instead of keeping a list, and passes over children
// without a SkilltreeCard. The child order matters, because initialize_skillTreeManager hands it
// to the tree as the order of its records.
std::vector<SkilltreeCard*> SkillTreePanelController::cards() const
{
    std::vector<SkilltreeCard*> list;
    if (engine::GameObject* skills = find(kSkills))
        for (size_t i = 0; i < skills->childCount(); ++i)
            if (auto* card = skills->child(i)->getComponent<SkilltreeCard>())
                list.push_back(card);
    return list;
}

// Set-up.

void SkillTreePanelController::awake()
{
    PanelControllerBase::awake();
    // Instance() can give null while no scene is loaded; startDialog checks for that before the
    // tree is used.
    _skillTreeManager = SkillTreeManager::Instance();
    if (engine::GameObject* sound = engine::GameObject::find("SkillResetSound"))
        _skillResetSound = sound->getComponent<engine::AudioSource>();
    takePointIcons();
    takePointTexts();
    RegisterSkillButtons();
    bindButton("Top/RedSkillpoints", [this] { OnSkillpointsButtonClicked(SkillColors::Red); });
    bindButton("Top/BlueSkillpoints", [this] { OnSkillpointsButtonClicked(SkillColors::Blue); });
    bindButton("Top/OrangeSkillpoints", [this] { OnSkillpointsButtonClicked(SkillColors::Orange); });
    bindButton("Top/PurpleSkillpoints", [this] { OnSkillpointsButtonClicked(SkillColors::Purple); });
    bindButton("Top/Reset", [this] { OnResetButtonClicked(); });
    bindButton("Bottom/ButtonCost", [this] { OnButtonCostButtonClicked(); });
    bindButton(std::string(kMissing) + "Titel/Button", [this] { OnNotEnoughSkillpointsCloseButtonyClicked(); });
    bindButton(std::string(kMissing) + "BuyButtonCash", [this] { OnBuySkillpointsWithCashMoneyClicked(); });
    bindButton(std::string(kMissing) + "BuyButtonBossmoney", [this] { OnBuySkillpointsWithBossMoneyClicked(); });
    const std::string content = "ResetPanel/Scroll View/Viewport/Content/";
    bindButton("ResetPanel/Titel/Button", [this] { OnResetPanelCloseButtonClicked(); });
    bindButton(content + "AllCitiesPanel/BuyButton", [this] { OnResetPanelAllCitiesButtonClicked(); });
    bindButton(content + "NewYorkPanel/BuyButton", [this] { OnResetPanelNYButtonClicked(); });
    bindButton(content + "ChicagoPanel/BuyButton", [this] { OnResetPanelCHButtonClicked(); });
    bindButton(content + "HollywoodPanel/BuyButton", [this] { OnResetPanelLAButtonClicked(); });
    bindButton(content + "LasVegasPanel/BuyButton", [this] { OnResetPanelLVButtonClicked(); });
    bindButton("ConfirmUpgrade", [this] { OnConfirmUpgradeButtonClicked(); });
}

void SkillTreePanelController::takePointIcons()
{
    // The icons already shown on the top counters serve as the source for the colour sprites, so
    // the cost button and the missing-points panel show the same picture as the counter.
    auto icon = [this](const char* counter)
    {
        engine::Image* image = imageOf(find(std::string("Top/") + counter + "/CoinImage"));
        return image ? image->sprite() : nullptr;
    };
    redSkillpointSprite = icon("RedSkillpoints");
    blueSkillpointSprite = icon("BlueSkillpoints");
    orangeSkillpointSprite = icon("OrangeSkillpoints");
    purpleSkillpointSprite = icon("PurpleSkillpoints");
}

void SkillTreePanelController::takePointTexts()
{
    // An entry is stored for each of the four colours even when its text is not found, in which
    // case it holds null.
    for (auto [color, counter] : {std::pair{SkillColors::Red, "RedSkillpoints"},
                                  {SkillColors::Blue, "BlueSkillpoints"},
                                  {SkillColors::Orange, "OrangeSkillpoints"},
                                  {SkillColors::Purple, "PurpleSkillpoints"}})
        _pointTexts[color] = text(std::string("Top/") + counter + "/Text");
}

void SkillTreePanelController::RegisterSkillButtons()
{
    for (SkilltreeCard* card : cards())
        if (auto* button = card->gameObject().getComponent<engine::Button>())
        {
            // The handler keeps a Ref instead of a raw pointer, so a click first checks that the
            // card object still exists.
            engine::Ref<engine::GameObject> object(&card->gameObject());
            bindClick(*button,
                      [this, object]
                      {
                          if (engine::GameObject* o = object.get())
                              OnSkillButtonClicked(*o);
                      });
        }
}

void SkillTreePanelController::start()
{
    // With the map loaded, startDialog is left to the map, which passes its scene state. Without
    // it the screen starts here with a null state, and nameLine then falls back to bare scene ids.
    if (!SceneChangeManager::IsSceneLoaded(kMapScene))
        startDialog(nullptr);
}

void SkillTreePanelController::startDialog(std::shared_ptr<CurrentSceneInfosState> state)
{
    _currentSceneInfosState = std::move(state);
    if (!_skillTreeManager)
    {
        ZylLogger::Error("SkillTreePanelController: no skill tree");
        // Leaving here keeps _started false, so the upgrade button ignores clicks.
        return;
    }
    initialize_skillTreeManager();
    // Must be set before refreshAll, which fills the bottom area from the selected card. If the
    // first card is not found, the bottom area keeps its contents until a card is clicked.
    _selectedCardTransform = find(std::string(kSkills) + "/" + kFirstCard);
    refreshAll();
    _started = true;
}

void SkillTreePanelController::onDestroy()
{
    // Runs ahead of the base class teardown, so a reset still being paced by update is completed
    // while the panel's own state is intact.
    finishReset();
    PanelControllerBase::onDestroy();
}

void SkillTreePanelController::update()
{
    stepReset();
}

// The tree and the cards.

void SkillTreePanelController::initialize_skillTreeManager()
{
    // The cards are listed once and used for both loops, because results are matched by index:
    // shown[i] belongs to shownCards[i]. alignWithCards changes the records in place, so it has to
    // keep the size and order of the list for each card to get its own record back.
    std::vector<SkilltreeCard*> shownCards = cards();
    std::vector<std::pair<std::string, SkilltreeInfo>> shown;
    for (SkilltreeCard* card : shownCards)
        shown.emplace_back(card->gameObject().name(), card->info);
    _skillTreeManager->alignWithCards(shown);
    for (size_t i = 0; i < shownCards.size(); ++i)
        shownCards[i]->info = std::move(shown[i].second);
}

void SkillTreePanelController::syncLevels()
{
    // Each card carries its own copy of the record, which goes stale when the tree changes a
    // level. Only the level is copied; a card whose name the tree does not hold keeps the one it
    // has.
    for (SkilltreeCard* card : cards())
        if (const SkilltreeInfo* held = _skillTreeManager->getSkillInfo(card->gameObject().name()))
            card->info.level = held->level;
}

void SkillTreePanelController::updateSkillsInTree()
{
    for (SkilltreeCard* card : cards())
    {
        engine::GameObject& object = card->gameObject();
        const SkilltreeInfo& info = card->info;
        if (engine::Text* label =
                object.findChild("Text") ? object.findChild("Text")->getComponent<engine::Text>() : nullptr)
            label->setText(levelText(info.level));
        // The sprite list is filled from outside this class, so the level is checked against its
        // size; a level beyond the list leaves the old badge in place.
        if (engine::Image* badge = imageOf(object.findChild("Prestige")))
            if (info.level >= 0 && info.level < static_cast<int>(prestigeSprites.size()))
                badge->setSprite(prestigeSprites[static_cast<size_t>(info.level)]);
        // A lock is drawn only at level 0 or at the top level. For example, an open card at level
        // 0 shows LockUnlocked, while one at level 5 shows neither lock but has UpgradePossible
        // on.
        setActiveLocks(object, _skillTreeManager->isSkillOpen(object.name()),
                       info.level == 0 || info.level == SkilltreeInfo::NumLevels);
        setChildActive(object, "UpgradePossible", info.level >= 1 && info.level <= 9);
    }
}

void SkillTreePanelController::setActiveLocks(engine::GameObject& card, bool unlock, bool show)
{
    setChildActive(card, "LockLocked", show && !unlock);
    setChildActive(card, "LockUnlocked", show && unlock);
    // Only cards with a '0' in their object name, such as "01Card01", are tinted; for others the
    // method ends after the lock images. The tint reuses the button's own normal and disabled
    // colours, so the image looks disabled without the button being switched off, and a closed
    // card can still be selected.
    if (card.name().find('0') == std::string::npos)
        return;
    auto* button = card.getComponent<engine::Button>();
    auto* image = card.getComponent<engine::Image>();
    if (button && image)
        image->setColor(unlock ? button->colors().normalColor : button->colors().disabledColor);
}

std::string SkillTreePanelController::nameLine(const SkilltreeInfo& info) const
{
    if (!_currentSceneInfosState)
        return info.SceneID;
    // An id unknown to the state is shown as the scene name itself, and an unknown city becomes
    // empty, so "B3" with neither known gives "B3 / ".
    const std::string scene = _currentSceneInfosState->getSceneName(info.SceneID).value_or(info.SceneID);
    const std::string city = _currentSceneInfosState->getLocationName(info.SceneID).value_or(std::string());
    return scene + " / " + city;
}

void SkillTreePanelController::OnSelectedCardChanged()
{
    engine::GameObject* object = _selectedCardTransform.get();
    // The selection is a Ref and may be empty or point to an object without a card; the bottom
    // area then stays as it was.
    SkilltreeCard* card = object ? object->getComponent<SkilltreeCard>() : nullptr;
    if (!card)
        return;
    SkilltreeInfo& info = card->info;
    if (engine::Image* icon = imageOf(find(std::string(kSelected) + "Icon")))
        if (engine::Image* source = imageOf(object->findChild("Icon")))
            icon->setSprite(source->sprite());
    setText(std::string(kSelected) + "Text", levelText(info.level));
    if (engine::Image* badge = imageOf(find(std::string(kSelected) + "Prestige")))
        if (info.level >= 0 && info.level < static_cast<int>(prestigeSprites.size()))
            badge->setSprite(prestigeSprites[static_cast<size_t>(info.level)]);
    // confirmUpgrade later copies this text into its popup, so it has to be current before the
    // popup opens.
    setText("Bottom/Information01", info.getDescription(nameLine(info)));
    setText("Bottom/Information02", info.getNextLevelString());
    setText("Bottom/ButtonCost/Cost", std::to_string(info.getSkillPointsNeeded()));
    if (engine::Image* required = imageOf(find("Bottom/ButtonCost/SkillpointRequired")))
        required->setSprite(getSkillColorSprite(info.SkillColor));
    // Unlike the cards in the lanes, the selected copy shows exactly one of the two locks at any
    // level.
    const bool unlocked = _skillTreeManager->isSkillOpen(object->name());
    setActive(std::string(kSelected) + "LockLocked", !unlocked);
    setActive(std::string(kSelected) + "LockUnlocked", unlocked);
}

void SkillTreePanelController::OnSkillButtonClicked(engine::GameObject& card)
{
    playClick();
    _selectedCardTransform = &card;
    OnSelectedCardChanged();
}

// The order counts: the levels are pulled from the tree first, because the two drawing steps after
// it read card->info and not the tree.
void SkillTreePanelController::refreshAll()
{
    syncLevels();
    updateSkillsInTree();
    OnSelectedCardChanged();
    showPoints();
}

// The two placeholders are filled in order, first the price and then what the player has. The
// available amount comes in as text because cash is an IdleNumber and boss money is formatted from
// a plain number.
void SkillTreePanelController::showRefusal(const std::string& key, const SkillTreeResult& result,
                                           const std::string& available)
{
    MessageSceneController::startMessageScene(
        *this, ScriptTexts::Localize(key) + " " +
                   fillPlaceholders(ScriptTexts::Localize("needed_Available"), {result.needed.ToString(), available}));
}

// Upgrade.

void SkillTreePanelController::OnButtonCostButtonClicked()
{
    playClick();
    engine::GameObject* object = _selectedCardTransform.get();
    SkilltreeCard* card = object ? object->getComponent<SkilltreeCard>() : nullptr;
    // Until startDialog has finished, the cards may not match the tree's records, so clicks are
    // dropped.
    if (!card || !_started)
        return;
    // The object's name is the key of the record in the tree, so renaming a card object changes
    // which record it raises.
    const SkillTreeResult result = _skillTreeManager->upgradeSkill(object->name());
    switch (result.status)
    {
    case SkillTreeResult::Status::Done:
        // Has to come before confirmUpgrade, which copies the badge, level text and locks from the
        // card on screen; in the other order the popup would show the level before the upgrade.
        refreshAll();
        confirmUpgrade();
        break;
    case SkillTreeResult::Status::CardLocked:
        MessageSceneController::startMessageScene(*this, ScriptTexts::Localize("skillLocked"));
        break;
    case SkillTreeResult::Status::MaxLevelReached:
        MessageSceneController::startMessageScene(*this, ScriptTexts::Localize("MaxLevelReached"));
        break;
    case SkillTreeResult::Status::NotEnoughSkillpoints:
        // For this status, needed is taken as a number of points, not money, and becomes the
        // amount offered for purchase.
        showMissingPoints(card->info, static_cast<int>(result.needed.getValue()));
        break;
    // Other results change nothing on screen and give no message.
    default:
        break;
    }
}

void SkillTreePanelController::showMissingPoints(const SkilltreeInfo& info, int missing)
{
    // Amount and colour are stored so that the buy buttons order exactly what the prices below
    // were worked out for, even if another card is selected in between.
    skillpointsNeededToBuy = missing;
    skillColorNeededToBuy = info.SkillColor;
    const GameManager::Location city = info.getLocation();
    const IdleNumber cashPrice = _skillTreeManager->getCashMoneyNeededToBuy(missing, info.SkillColor);
    const IdleNumber bossMoneyPrice = SkillTreeManager::getBossMoneyNeededToBuy(missing, info.SkillColor);
    const std::string panel = kMissing;
    if (engine::Image* icon = imageOf(find(panel + "Skillpoints")))
        icon->setSprite(getSkillColorSprite(info.SkillColor));
    setText(panel + "TextAmount", std::to_string(skillpointsNeededToBuy));
    setText(panel + "BuyButtonCash/Text", cashPrice.ToString());
    setText(panel + "BuyButtonBossmoney/Text", bossMoneyPrice.ToString());
    GameManager* game = GameManager::find();
    // Without a GameManager the panel still opens and shows zero cash.
    const IdleNumber cityCash = game ? game->getCashMoney(city) : IdleNumber(0.0);
    setText(panel + "CASH/CashText", cityCash.ToString());
    setText(panel + "BossMoneyPanel/BossMoney", std::to_string(GameManager::getBossMoney()));
    // Both coin images are pointed at the card's city before the panel is activated.
    for (const char* coin : {"BuyButtonCash/CashMoney", "CASH/Image"})
        if (engine::GameObject* image = find(panel + coin))
            if (auto* changer = image->getComponent<CoinChanger>())
                changer->Location = city;
    setActive("NotEnoughSkillpoints", true);
}

void SkillTreePanelController::confirmUpgrade()
{
    engine::GameObject* object = _selectedCardTransform.get();
    if (!object)
        return;
    engine::Image* cardImage = object->getComponent<engine::Image>();
    // The popup holds a big and a small card, and the sprite name decides which is used: a name
    // containing "large", in lower case, picks the big one. A card without an image or sprite gets
    // the small one.
    const bool large = cardImage && cardImage->sprite() && cardImage->sprite()->name.find("large") != std::string::npos;
    setActive("ConfirmUpgrade/Panel/00BigCard00", large);
    setActive("ConfirmUpgrade/Panel/00Card00", !large);
    engine::GameObject* copy = find(large ? "ConfirmUpgrade/Panel/00BigCard00" : "ConfirmUpgrade/Panel/00Card00");
    if (copy)
    {
        for (const char* name : {"Icon", "Prestige"})
            if (engine::Image* target = imageOf(copy->findChild(name)))
                if (engine::Image* source = imageOf(object->findChild(name)))
                    target->setSprite(source->sprite());
        engine::GameObject* label = object->findChild("Text");
        engine::GameObject* copyLabel = copy->findChild("Text");
        if (label && copyLabel && label->getComponent<engine::Text>() && copyLabel->getComponent<engine::Text>())
            copyLabel->getComponent<engine::Text>()->setText(label->getComponent<engine::Text>()->text());
        // Copies each marker's active flag; a marker the source card lacks counts as inactive and
        // is hidden on the copy.
        for (const char* name : {"LockLocked", "LockUnlocked", "UpgradePossible"})
            setChildActive(*copy, name, childActive(*object, name));
    }
    engine::Text* information = text("Bottom/Information01");
    setText("ConfirmUpgrade/Panel/TextInformation", information ? information->text() : std::string());
    setActive("ConfirmUpgrade", true);
}

void SkillTreePanelController::OnConfirmUpgradeButtonClicked()
{
    // The popup only reports an upgrade that is already paid and saved, so closing it has nothing
    // to confirm or undo.
    setActive("ConfirmUpgrade", false);
}

// Missing points.

void SkillTreePanelController::OnBuySkillpointsWithCashMoneyClicked()
{
    // Buying adds the points but does not raise the card; the player presses the upgrade button
    // again. The tree makes the payment, so this handler only shows the outcome.
    const SkillTreeResult result =
        _skillTreeManager->buySkillpointsWithCash(skillColorNeededToBuy, skillpointsNeededToBuy);
    if (result.done())
        refreshAll();
    else
        showRefusal("NotEnoughMoney", result, result.available.ToString());
    // Reached after a refusal too, so the offer closes either way; the boss money handler differs
    // here.
    setActive("NotEnoughSkillpoints", false);
}

void SkillTreePanelController::OnBuySkillpointsWithBossMoneyClicked()
{
    const SkillTreeResult result =
        _skillTreeManager->buySkillpointsWithBossMoney(skillColorNeededToBuy, skillpointsNeededToBuy);
    if (!result.done())
    {
        showRefusal("not_enough_boss_money_text", result, std::to_string(GameManager::getBossMoney()));
        // Returns before the panel is hidden, so after a refusal the offer stays open and the
        // player can still choose cash.
        return;
    }
    refreshAll();
    setActive("NotEnoughSkillpoints", false);
}

void SkillTreePanelController::OnNotEnoughSkillpointsCloseButtonyClicked()
{
    setActive("NotEnoughSkillpoints", false);
}

// Points icons, the shop and closing.

engine::SpriteRef SkillTreePanelController::getSkillColorSprite(SkillColors color) const
{
    // Colours outside the four lanes, such as Unknown, give a null sprite.
    switch (color)
    {
    case SkillColors::Red:
        return redSkillpointSprite;
    case SkillColors::Blue:
        return blueSkillpointSprite;
    case SkillColors::Orange:
        return orangeSkillpointSprite;
    case SkillColors::Purple:
        return purpleSkillpointSprite;
    default:
        return nullptr;
    }
}

// The colour is ignored: all four counters open the same shop scene. It is loaded additively, so
// this screen stays loaded behind it.
void SkillTreePanelController::OnSkillpointsButtonClicked(SkillColors)
{
    playClick();
    if (SceneChangeManager* navigation = SceneChangeManager::find())
        navigation->LoadSceneAdditive(SceneChangeManager::kShopScene);
}

void SkillTreePanelController::closeSene()
{
    // Does nothing when no SceneChangeManager is found.
    if (SceneChangeManager* navigation = SceneChangeManager::find())
        navigation->UnloadScene();
}
