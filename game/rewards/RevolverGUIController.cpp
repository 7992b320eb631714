/*
 * Runs the revolver screen: it sells spins, leads the player through the rounds and pays out or
 * closes at the end. A purchase goes from a buy button to a confirm panel, which arms one
 * purchase, then through completePurchase into the first round. Each round goes from StartSpinning
 * to the shot, the reward panel and the next button, while RevolverController owns the pistol and
 * SpinController the state of the spin. The visible buttons are derived from those two states in
 * handleBottomElements, so it must run after either one changes. Parts are looked up by path in
 * awake, and a part that is not found is skipped.
 */
#include "game/rewards/RevolverGUIController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/ISaveLoadManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/LocalDate.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/rewards/CongratulationsPanelController.h"
#include "game/rewards/RevolverController.h"
#include "game/rewards/SpinController.h"
#include "game/rewards/SpinRewardController.h"
#include "game/widgets/DefaultPanel.h"
#include "game/widgets/InformationPanelController.h"

#include <algorithm>

namespace
{
/// The text key of a reward class on the reward panel.
const char* rarityKey(RewardClass rewardClass)
{
    switch (rewardClass)
    {
    case RewardClass::Easy:
        return "Common";
    case RewardClass::Medium:
        return "Rare";
    case RewardClass::Hard:
        return "Epic";
    case RewardClass::SuperHard:
        return "Legendary";
    case RewardClass::Death:
        return "GameOver";
    }
    // Reached only by a value that matches none of the cases above.
    return "Common";
}

/// The text of a chest or card-set rarity: the keys for 0-2, the legendary key for 3-5, else the fallback.
std::string rarityText(int factor, const char* kind, const char* fallback)
{
    static const char* const kRarities[] = {"Common", "Rare", "Epic"};
    // The key is the rarity followed by the kind: factor 1 with "Chest" looks up "RareChest", and
    // factor 4 with "CardSet" looks up "LegendaryCardSet". A factor of -1 or 6 returns the
    // fallback as it stands, without a lookup.
    if (factor >= 0 && factor <= 2)
        return ScriptTexts::Localize(std::string(kRarities[factor]) + kind);
    if (factor >= 3 && factor <= 5)
        return ScriptTexts::Localize(std::string("Legendary") + kind);
    return fallback;
}
} // namespace

RevolverGUIController::RevolverGUIController()
{
    answer("goToShop", [this] { goToShop(); });
    answer("unloadScene", [this] { unloadScene(); });
}

// Despite its name, timeSinceLastFreeSpin holds a moment, not a duration: confirmedBoughtOfSpins
// stores the device time of the last half-price purchase there. Zero means there has been none.
// The comparison counts days, not 24 hours, so a purchase late in the evening allows the next one
// after midnight.
bool RevolverGUIController::halfPriceOffered()
{
    const int64_t last = GameManager::statics().timeSinceLastFreeSpin;
    return last == 0 || LocalDate::daysBetween(last, engine::DeviceClock::now()) >= 1;
}

engine::Button* RevolverGUIController::getExitButton()
{
    engine::GameObject* exit = gameObject().findChild("TopNav/ExitButton");
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

void RevolverGUIController::awake()
{
    PanelControllerBase::awake();
    // Must run before bindButtons, which reads the stored full-price and half-price buttons; in
    // the other order those two would get no click handler.
    findParts();
    bindButtons();
}

void RevolverGUIController::start()
{
    _spinController = SpinController::find();
    show(_buyButtonHalfPrice, halfPriceOffered());
    writeCounts();
    showIntroOnFirstVisit();
    // A spin that was bought but not used up resumes here without a new payment, since
    // initializeFirstSpin adds no spin and takes no money.
    if (SpinController* spins = _spinController.get(); spins && !spins->wasPreviousSpinFullyUsed())
        initializeFirstSpin();
}

// Polls the counts on every fixed step, so boss money or tickets that change elsewhere, such as in
// the shop, show up without a notification. The ticket button is usable only with at least one
// ticket.
void RevolverGUIController::fixedUpdate()
{
    HandleAndroidBackButton();
    if (engine::GameObject* ticket = _buyButtonTicket.get())
        if (auto* button = ticket->getComponent<engine::Button>())
            button->setInteractable(Service<IShopItemsManager>::get().getRevolverTickets() > 0);
    writeCounts();
}

// Paths are relative to the screen's root and must match the names in the scene. A wrong path
// leaves a null reference, which show and setText ignore, so a renamed object shows up as a part
// that does nothing and not as an error.
void RevolverGUIController::findParts()
{
    engine::GameObject& root = gameObject();
    auto object = [&root](const char* path) { return root.findChild(path); };
    auto text = [&root](const char* path) -> engine::Text*
    {
        engine::GameObject* o = root.findChild(path);
        return o ? o->getComponent<engine::Text>() : nullptr;
    };
    _spinRewardController = getComponent<SpinRewardController>();
    _defaultPanel = getComponent<DefaultPanel>();
    _bossMoneyText = text("TopNav/BossMoney/BossMoneyText");
    _ticketText = text("TopNav/Tickets/TicketText");
    _spinFrame = object("SpinFrame01");
    _buyButton1x = object("BuyButton1x");
    _buyButtonTicket = object("BuyButton1xTicket");
    _buyButtonHalfPrice = object("BuyButtonHalfPrice");
    _spinAgainButton = object("SpinAgainButton");
    _cashOutButton = object("CashOutButton");
    _shootButton = object("ShootButton");
    _rewardPanel = object("RewardPanel");
    engine::GameObject* image = object("RewardPanel/RewardImage");
    _rewardImage = image ? image->getComponent<engine::Image>() : nullptr;
    _rarityText = text("RewardPanel/RarityText");
    _rewardDescriptionText = text("RewardPanel/RewardDescriptionText");
    _congratulationsText = object("RewardPanel/CongratulationsText");
    _confirmPanel = object("ConfirmPanel");
    _confirmPanelTicket = object("ConfirmPanelTicket");
}

// Takes handlers without arguments only. The two boss-money buttons have to pass a price, so
// bindButtons gives them their own lambdas.
void RevolverGUIController::bindButton(const char* path, void (RevolverGUIController::*handler)())
{
    if (engine::GameObject* object = gameObject().findChild(path))
        if (auto* button = object->getComponent<engine::Button>())
            bindClick(*button, [this, handler] { (this->*handler)(); });
}

void RevolverGUIController::bindButtons()
{
    if (engine::Button* exit = exitButton.get())
        bindExitClick(*exit);
    // Both boss-money buttons open the same confirm panel; the price passed here is the only
    // difference, and confirmedBoughtOfSpins later tells the half price by it.
    if (engine::GameObject* full = _buyButton1x.get())
        if (auto* button = full->getComponent<engine::Button>())
            bindClick(*button, [this] { firstStepToBuySpins(RevolverSpin::spinCosts); });
    if (engine::GameObject* half = _buyButtonHalfPrice.get())
        if (auto* button = half->getComponent<engine::Button>())
            bindClick(*button, [this] { firstStepToBuySpins(kHalfPrice); });
    bindButton("BuyButton1xTicket", &RevolverGUIController::buySpinWithTicket);
    bindButton("SpinAgainButton", &RevolverGUIController::StartSpinning);
    bindButton("CashOutButton", &RevolverGUIController::ResetRevolverAfterCashOut);
    bindButton("ShootButton", &RevolverGUIController::OnShootButtonClicked);
    bindButton("RewardPanel/NextButtonTransform/NextButton", &RevolverGUIController::OnNextButtonClickedInRewardPanel);
    bindButton("ConfirmPanel/ConfirmButton", &RevolverGUIController::confirmedBoughtOfSpins);
    bindButton("ConfirmPanelTicket/ConfirmButton", &RevolverGUIController::confirmedBoughtOfSpinsWithTicket);
    bindButton("ConfirmPanel/CloseButton", &RevolverGUIController::CloseConfirmPanel);
    bindButton("ConfirmPanelTicket/CloseButton", &RevolverGUIController::CloseConfirmTicketPanel);
}

void RevolverGUIController::writeCounts()
{
    setText(_bossMoneyText, std::to_string(GameManager::getBossMoney()));
    setText(_ticketText, std::to_string(Service<IShopItemsManager>::get().getRevolverTickets()));
}

void RevolverGUIController::showIntroOnFirstVisit()
{
    if (engine::PlayerPrefs::HasKey(kFirstVisitKey))
        return;
    // The key is stored before the panel is looked up, so the introduction counts as seen even
    // when there is no information panel to show.
    engine::PlayerPrefs::SetString(kFirstVisitKey, "true");
    engine::PlayerPrefs::Save();
    if (InformationPanelController* information = _informationPanelController.get())
    {
        information->gameObject().setActive(true);
        show(information->introPanel, true);
        show(information->explantionPanel, false);
    }
}

void RevolverGUIController::OnExitButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (spinRuns())
        show(confirmCloseScene, true);
    else
        closeScreen();
}

// Buying.

void RevolverGUIController::firstStepToBuySpins(int price)
{
    if (spinRuns())
        return;
    // The confirm button charges this stored amount, not the text on the panel, so both must be
    // set from the same price.
    amountOfBossMoneyNeededForSpin = price;
    engine::GameObject* panel = _confirmPanel.get();
    if (!panel)
        return;
    if (engine::GameObject* description = panel->findChild("ConfirmDescriptionText"))
        description->getComponent<engine::Text>()->setText(ScriptTexts::Localize("BuyFor") + " " +
                                                           std::to_string(price) + "?");
    if (engine::GameObject* label = panel->findChild("ConfirmButton/Text"))
        label->getComponent<engine::Text>()->setText(std::to_string(price));
    // Arms exactly one purchase. Confirming or closing clears the flag, so a further click on the
    // confirm button while the panel is closing buys nothing.
    _confirmArmed = true;
    panel->setActive(true);
}

// Has its own panel and its own armed flag, so opening the boss-money panel does not arm a ticket
// purchase. The number of tickets is checked on confirming.
void RevolverGUIController::buySpinWithTicket()
{
    engine::GameObject* panel = _confirmPanelTicket.get();
    if (spinRuns() || !panel)
        return;
    if (engine::GameObject* description = panel->findChild("ConfirmDescriptionText"))
        description->getComponent<engine::Text>()->setText(ScriptTexts::Localize("BuyFor") + " 1 Golden Ticket ?");
    if (engine::GameObject* label = panel->findChild("ConfirmButton/Text"))
        label->getComponent<engine::Text>()->setText("1");
    _ticketConfirmArmed = true;
    panel->setActive(true);
}

void RevolverGUIController::confirmedBoughtOfSpins()
{
    if (DoubleClickSuppressor::suppress() || !_confirmArmed || spinRuns())
        return;
    const IdleNumber price(static_cast<double>(amountOfBossMoneyNeededForSpin));
    if (!GameManager::hasEnoughBossMoneyToRemove(price))
    {
        // The purchase stays armed here, so the player can confirm again on the same panel after
        // getting more boss money.
        handleNotEnoughBossMoney(true);
        return;
    }
    _confirmArmed = false;
    GameManager::removeBossMoney(price, BossMoneyPurchase::RevolverSpin, true);
    // The half price is recognised by its amount alone. This holds while RevolverSpin::spinCosts
    // differs from kHalfPrice; with equal prices a full-price purchase would also use up the daily
    // offer.
    if (amountOfBossMoneyNeededForSpin == kHalfPrice)
    {
        // Set before completePurchase saves the game, so the used offer is already in place at the
        // time of the save.
        GameManager::statics().timeSinceLastFreeSpin = engine::DeviceClock::now();
        show(_buyButtonHalfPrice, false);
    }
    completePurchase(_confirmPanel.get());
}

// The ticket count is checked again here, because it may have changed since the panel opened. With
// one ticket left, the count goes to 0, the shop state is written, and the next fixedUpdate
// disables the ticket button.
void RevolverGUIController::confirmedBoughtOfSpinsWithTicket()
{
    IShopItemsManager& shop = Service<IShopItemsManager>::get();
    if (DoubleClickSuppressor::suppress() || !_ticketConfirmArmed || spinRuns() || shop.getRevolverTickets() < 1)
        return;
    _ticketConfirmArmed = false;
    shop.addRevolverTickets(-1);
    shop.SaveShopItemsToJSON();
    completePurchase(_confirmPanelTicket.get());
}

// Shared by both ways of paying; the caller has already taken the price. The spin is added before
// the save and started after it, so the save happens once payment and spin are both booked. The
// panel is asked to close by message, whereas its close button hides it directly.
void RevolverGUIController::completePurchase(engine::GameObject* confirmPanel)
{
    if (SpinController* spins = _spinController.get())
        spins->addNewSpins(1);
    Service<ISaveLoadManager>::get().Save(true, false);
    initializeFirstSpin();
    writeCounts();
    if (confirmPanel)
        confirmPanel->sendMessage(DefaultPanel::kClosePanel);
}

void RevolverGUIController::CloseConfirmPanel()
{
    // Disarms as well as hides, so a purchase needs a fresh opening through firstStepToBuySpins.
    _confirmArmed = false;
    show(_confirmPanel, false);
}

void RevolverGUIController::CloseConfirmTicketPanel()
{
    _ticketConfirmArmed = false;
    show(_confirmPanelTicket, false);
}

void RevolverGUIController::goToShop()
{
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->LoadSceneAdditive(kShopScene);
}

void RevolverGUIController::handleNotEnoughBossMoney(bool shown)
{
    show(notEnoughBossMoneyPnale, shown);
}

// Rounds.

void RevolverGUIController::initializeFirstSpin()
{
    // The spin has to be started first, because StartSpinning returns at once when none is
    // running. The reset between them clears cylinder and targets of the previous spin before the
    // pistol closes.
    if (SpinController* spins = _spinController.get())
        spins->startSpinning();
    resetSpinRound();
    StartSpinning();
}

void RevolverGUIController::StartSpinning()
{
    if (!spinRuns())
        return;
    // prepareShot sets inShootingPosition, which handleBottomElements reads. In the other order
    // the row would still offer spin again and cash out instead of the shoot button.
    if (RevolverController* revolver = _revolverController.get())
        revolver->prepareShot();
    handleBottomElements();
    // Locks both buttons until the reload reaches
    // RevolverController::startUpgradingBoostAnimation, which unlocks them. They become visible
    // earlier, on the reward panel's next button, but cannot be clicked while the cylinder
    // reloads.
    setRoundButtonsInteractable(false);
}

// Does not refresh the bottom row, so the shoot button stays visible during the shot;
// RevolverController::shoot ignores further clicks because the shooting position has been left.
void RevolverGUIController::OnShootButtonClicked()
{
    if (RevolverController* revolver = _revolverController.get(); revolver && spinRuns())
        revolver->shoot();
}

// With a running spin this shows the still locked round buttons and moves on to the next round.
// When the drawn reward has ended the spin, the buy buttons come back and the state is not
// advanced.
void RevolverGUIController::OnNextButtonClickedInRewardPanel()
{
    if (RevolverController* revolver = _revolverController.get())
        revolver->openCylinder();
    const bool running = spinRuns();
    handleBottomElements();
    show(_rewardPanel, false);
    // spinRuns returned true only with a controller present, so the pointer needs no check of its
    // own here.
    if (running)
        _spinController->setSpinToNextState();
}

void RevolverGUIController::ResetRevolverAfterCashOut()
{
    if (DoubleClickSuppressor::suppress())
        return;
    SpinController* spins = _spinController.get();
    if (!cashOutRewards())
        return;
    // The earned rewards are read after the spin has ended, so the summary depends on the active
    // spin keeping them past endSpinMode. A true result from cashOutRewards also guarantees that
    // spins is not null.
    if (CongratulationsPanelController* summary = _congratulationsPanelController.get())
        summary->showSummary(spins->getActiveRevolverSpin()->getCurrentlyEarnedRewards());
    handleBottomElements();
    resetSpinRound();
}

bool RevolverGUIController::cashOutRewards()
{
    SpinController* spins = _spinController.get();
    if (!spins || !spins->spinIsRunning())
        return false;
    // Grants the rewards while the spin still counts as running, then ends it. The result tells
    // the caller whether there was anything to cash out, so a second call after the end grants
    // nothing.
    if (SpinRewardController* rewards = _spinRewardController.get())
        rewards->transformSpinRewardsIntoCorrectRewards();
    spins->endSpinMode(true);
    return true;
}

// Chooses among three sets: without a spin, the frame and the buy buttons; while aiming, only the
// shoot button; otherwise spin again and cash out. The half-price button also needs today's offer,
// so it stays hidden after a half-price purchase on the same day.
void RevolverGUIController::handleBottomElements()
{
    const bool running = spinRuns();
    const RevolverController* revolver = _revolverController.get();
    const bool aiming = revolver && revolver->inShootingPosition;
    show(_spinFrame, !running);
    show(_cashOutButton, running && !aiming);
    show(_spinAgainButton, running && !aiming);
    show(_shootButton, running && aiming);
    show(_buyButton1x, !running);
    show(_buyButtonTicket, !running);
    show(_buyButtonHalfPrice, !running && halfPriceOffered());
}

void RevolverGUIController::resetSpinRound()
{
    if (RevolverController* revolver = _revolverController.get())
        revolver->resetSpinRound();
}

// Changes only whether the two buttons react; whether they are visible is up to
// handleBottomElements.
void RevolverGUIController::setRoundButtonsInteractable(bool interactable)
{
    for (const engine::Ref<engine::GameObject>& object : {_spinAgainButton, _cashOutButton})
        if (engine::GameObject* o = object.get())
            if (auto* button = o->getComponent<engine::Button>())
                button->setInteractable(interactable);
}

// The reward panel.

void RevolverGUIController::fillRewardPanel(const SpinReward& reward, int round)
{
    // Kept for showRewardPanel, which picks its sound by this flag, so the panel has to be filled
    // before it is shown.
    rewardIsDeathBullet = reward.isDeathBullet();
    if (engine::Image* image = _rewardImage.get())
        image->setSprite(getSpriteForReward(reward, round));
    setText(_rarityText, ScriptTexts::Localize(rarityKey(reward.getRewardClass())));
    setText(_rewardDescriptionText, setDescriptionTextForReward(reward));
    show(_congratulationsText, !rewardIsDeathBullet);
}

void RevolverGUIController::showRewardPanel()
{
    show(_rewardPanel, true);
    engine::AudioSource* sound = (rewardIsDeathBullet ? deathBulletSound : rewardSound).get();
    if (sound && GameManager::statics().soundOn)
        sound->play();
}

engine::SpriteRef RevolverGUIController::getSpriteForReward(const SpinReward& reward, int round) const
{
    // Rounds count from 1 and the sprite arrays from 0: round 1 uses column 0, and a round below 1
    // does too. A round above kRounds uses the last column, so the index stays within the array.
    const size_t column = static_cast<size_t>(std::clamp(round, 1, SpinReward::kRounds) - 1);
    switch (reward.getRewardType())
    {
    case RewardType::InstantCash:
    {
        GameManager* game = GameManager::find();
        const int city = game ? static_cast<int>(game->getCurrentLocation()) : 0;
        // Locations 1 to 4 map to sprites 0 to 3. Any other value, including the 0 used when there
        // is no GameManager, is logged and gets the first sprite.
        if (city >= 1 && city <= 4)
            return instantCashSprites[static_cast<size_t>(city - 1)];
        ZylLogger::Error("Didnt find sprite for location = " + std::to_string(city));
        return instantCashSprites[0];
    }
    case RewardType::DeathBullet:
        return deathBulletSprite;
    case RewardType::Chest:
        return chestSprites[column];
    case RewardType::CardSet:
        return cardSetSprites[column];
    case RewardType::PowerUp:
        break;
    }
    // Only power-ups get this far, as the other reward types return inside the switch. Hard takes
    // the X6 set, SuperHard the X12 set, and the remaining classes the X2 set.
    if (reward.getRewardClass() == RewardClass::Hard)
        return powerUpSpritesX6[column];
    if (reward.getRewardClass() == RewardClass::SuperHard)
        return powerUpSpritesX12[column];
    return powerUpSpritesX2[column];
}

std::string RevolverGUIController::setDescriptionTextForReward(const SpinReward& reward)
{
    // The factor's meaning depends on the type: a power-up prints it as a number, instant cash
    // passes it on as a duration, and chests and card sets use it as a rarity from 0 to 5. A death
    // bullet has no description and yields an empty text.
    const int factor = reward.getRewardFactor();
    switch (reward.getRewardType())
    {
    case RewardType::PowerUp:
        return std::to_string(factor) + " " + ScriptTexts::Localize("IncomeFor") + " " +
               SpinReward::boostDurationText(reward.getRewardClass());
    case RewardType::InstantCash:
        return SpinReward::shortDuration(factor) + " " + ScriptTexts::Localize("InstantCash");
    case RewardType::Chest:
        return rarityText(factor, "Chest", "Normal Chest");
    case RewardType::CardSet:
        return rarityText(factor, "CardSet", "Normal CardSet");
    case RewardType::DeathBullet:
        break;
    }
    return "";
}

// The flag is not cleared again, so repeated presses of exit or the back key start the closing
// only once. Without a DefaultPanel there is no closing animation to wait for, and the scene is
// unloaded directly.
void RevolverGUIController::closeScreen()
{
    if (_closing)
        return;
    _closing = true;
    if (DefaultPanel* panel = _defaultPanel.get())
        panel->ClosePanel();
    else
        unloadScene();
}

void RevolverGUIController::unloadScene()
{
    if (engine::AudioSource* sound = exitSound.get(); sound && GameManager::statics().soundOn)
        sound->play();
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->UnloadScene();
}

void RevolverGUIController::setText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.get())
        t->setText(value);
}

void RevolverGUIController::show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* o = object.get())
        o->setActive(shown);
}

// A missing controller counts as no running spin, so a true result also means that _spinController
// can be used.
bool RevolverGUIController::spinRuns() const
{
    const SpinController* spins = _spinController.get();
    return spins && spins->spinIsRunning();
}
