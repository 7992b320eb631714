/*
 * Connects one stage to the level-up dialog: values are read from the stage, written into elements
 * found by name, and clicks go back to the stage as a buy amount or a purchase. awake collects the
 * elements before startDialog supplies the stage, so the entry points test for a stage and the
 * private helpers rely on that test. Two redraw paths exist: updateUpgradeStats runs on stage,
 * cash and upgrade events, and refreshHeader runs on the ticker. Elements that are not found are
 * skipped.
 */
#include "game/progression/LevelPopupPanelController.h"

#include "engine/core/Resources.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/GameSceneManager.h"
#include "game/foundation/IRewardCounter.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/TutorialSettings.h"
#include "game/foundation/ZylLogger.h"
#include "game/widgets/InactiveButtonHandler.h"
#include "game/widgets/TemporaryPrefabController.h"

#include <cmath>

namespace
{
using T = IdleBase::IdleTypeIds;
/// The label of a buy amount not chosen: light grey on the dark button, the chosen one white.
constexpr engine::Color kLabelGrey{190.f / 255.f, 195.f / 255.f, 205.f / 255.f, 1.f};
// These strings are part of the object names "Factor1" to "FactorMax" and also the argument of the
// click handler, so they must match the names the scene builder uses.
constexpr const char* kExtensions[] = {"1", "5", "10", "Max"};
constexpr const char* kBar = "UpgradeFactorPanel/BuyAmountBar/";

double roundedToCents(double value)
{
    // For example 0.125 becomes 12.5, then 12, and returns 0.12, while 0.375 becomes 37.5, then
    // 38, and returns 0.38.
    return std::nearbyint(value * 100.0) / 100.0; // halves to even in the default rounding mode
}

// The result is the middle part of the keys in workerPictures, so it has to match the kinds the
// scene builder fills in. The return after the switch covers a value outside the enum.
std::string kindName(IdleBase::IdleType type)
{
    switch (type)
    {
    case IdleBase::IdleType::Floor:
        return "Floor";
    case IdleBase::IdleType::Elevator:
        return "Elevator";
    case IdleBase::IdleType::Base:
        return "Base";
    }
    return "Floor";
}
} // namespace

// Set-up.

void LevelPopupPanelController::awake()
{
    PanelCanvas = engine::GameObject::find("PanelCanvas");
    levelPanelTransform = PanelCanvas;
    PanelControllerBase::awake();
    // The closure owns a copy of the extension, as it is called long after this loop has ended.
    for (const char* extension : kExtensions)
        if (engine::GameObject* factor = child(std::string(kBar) + "Factor" + extension))
            if (auto* button = factor->getComponent<engine::Button>())
                bindClick(*button, [this, e = std::string(extension)] { OnUpgradeFactorSwitchButtonClicked(e); });
    if (engine::GameObject* upgrade = child("UpgradeFactorPanel/UpgradeButton"))
    {
        upgradeButton = upgrade->getComponent<engine::Button>();
        if (upgradeButton)
            bindClick(*upgradeButton, [this] { OnUpgradeButtonClicked(); });
        // A handler already on the button is reused, so the button does not get a second one.
        InactiveButtonHandler* look = upgrade->getComponent<InactiveButtonHandler>();
        _inactiveButtonHandler = look ? look : &upgrade->addComponent<InactiveButtonHandler>();
    }
    if (engine::GameObject* next = child("NextBoostPanel"))
    {
        auto text = [next](const char* name) -> engine::Text*
        {
            engine::GameObject* found = next->findChild(name);
            return found ? found->getComponent<engine::Text>() : nullptr;
        };
        nextBoostValueText = text("NextBoostValue");
        additionalBossMoneyValueText = text("AdditionalBossMoneyValue");
        if (engine::GameObject* bar = next->findChild("BoostBar"))
            boostBarImage = bar->getComponent<engine::Image>();
        bossMoneySymbol = next->findChild("BossMoneySymbol");
    }
    // From here on cash events can arrive, even before startDialog has set a stage.
    _cashChangedSubscription = engine::Bus::instance().subscribe<IdleNumber>(
        GameManager::kCashChangedEvent, [this](const IdleNumber& cash) { OnCashMoneyChanged(cash); });
}

void LevelPopupPanelController::onDestroy()
{
    PanelControllerBase::onDestroy();
    // The listener captures this, so a stage that outlives the dialog would otherwise call into a
    // destroyed object. Without a stage there is nothing to remove.
    if (IdleBase* stage = idleBase.get())
        stage->removeUpgradeStatsListener(_upgradeStatsListener);
    engine::Bus::instance().unsubscribe(_cashChangedSubscription);
}

engine::Button* LevelPopupPanelController::getExitButton()
{
    engine::GameObject* exit = child("ExitButton");
    return exit ? exit->getComponent<engine::Button>() : nullptr;
}

engine::GameObject* LevelPopupPanelController::child(const std::string& path) const
{
    return gameObject().findChild(path);
}

void LevelPopupPanelController::setText(const std::string& path, const std::string& text) const
{
    if (engine::GameObject* object = child(path))
        if (auto* label = object->getComponent<engine::Text>())
            label->setText(text);
}

// Start.

void LevelPopupPanelController::startDialog(engine::Ref<IdleBase> stage)
{
    if (engine::GameObject* sound = engine::GameObject::find("UpgradeButtonSound"))
        _upgradeButtonAudioSource = sound->getComponent<engine::AudioSource>();
    _gameSceneManager = GameSceneManager::find();
    // Up to step 22 the counter stays unset, and startFlyIn then does nothing. It is held as a
    // Component and cast back to IRewardCounter when it is used.
    if (TutorialSettings::getInstance().GetInt("A1") > kTutorialStepForFlyIn)
        if (engine::GameObject* superCash = engine::GameObject::find(IRewardCounter::kPremiumCounter))
            _animateRewardsScript = dynamic_cast<engine::Component*>(superCash->getComponent<IRewardCounter>());
    idleBase = stage;
    IdleBase* s = idleBase.get();
    // Without a stage the method leaves before it registers a listener or activates the panel.
    if (!s)
    {
        ZylLogger::Error("LevelPopupPanelController: started without a stage");
        return;
    }
    const std::vector<T> types = s->getSupportedIdleTypeIds();
    if (engine::GameObject* lines = child("IdleStatsPanel"))
        for (size_t i = 0; i < lines->childCount(); ++i)
        {
            engine::GameObject& line = *lines->child(i);
            // A stage with three types shows the first three lines and hides the rest; types
            // beyond the number of lines are not shown. The name written below is more than a
            // label: updateStatLine reads it back to find the line's type, so the names must be
            // set before updateUpgradeStats runs.
            line.setActive(i < types.size());
            if (i < types.size())
                if (engine::GameObject* name = line.findChild("IdleStatName"))
                    if (auto* text = name->getComponent<engine::Text>())
                        text->setText(s->getIdleName(types[i]));
        }
    updateUpgradeStats();
    if (_upgradeStatsListener)
        s->removeUpgradeStatsListener(_upgradeStatsListener);
    _upgradeStatsListener = s->addUpgradeStatsListener([this] { updateUpgradeStats(); });
    showWorkerPicture();
    gameObject().setActive(true);
}

void LevelPopupPanelController::showWorkerPicture()
{
    const std::string kind = kindName(idleBase->getIdleType());
    const std::string sceneId = _gameSceneManager ? _gameSceneManager->GetSceneId() : std::string();
    // In scene "B1" a floor looks for "B1FloorSprite" and then for "A1FloorSprite". An entry with
    // an empty sprite counts as missing, and if both fail the image keeps what it shows.
    auto picture = workerPictures.find(sceneId + kind + "Sprite");
    if (picture == workerPictures.end() || !picture->second)
        picture = workerPictures.find("A1" + kind + "Sprite");
    if (picture == workerPictures.end() || !picture->second)
        return;
    if (engine::GameObject* image = child("LeImage"))
        if (auto* shown = image->getComponent<engine::Image>())
            shown->setSprite(picture->second);
}

// The header, every 0.3 s.

void LevelPopupPanelController::update()
{
    // The stage is tested first, so the ticker is not asked until there is one. This test also
    // covers refreshHeader, which uses the stage unchecked.
    if (idleBase && ticker.tick())
        refreshHeader();
}

std::string LevelPopupPanelController::getTitle()
{
    return idleBase ? idleBase->getLevelTitle() : std::string();
}

void LevelPopupPanelController::refreshHeader()
{
    IdleBase& s = *idleBase;
    setText("Text", getTitle());
    const int v = s.getIdleLevel();
    const int b = s.getLastBoostLevel(v);
    const int n = s.getNextBoostLevel(v);
    if (nextBoostValueText)
        nextBoostValueText->setText(std::to_string(n + 1));
    // With the last boost at 9 and the next at 24, level 9 fills 1/15, level 12 fills 4/15 and
    // level 23 fills the bar. The test keeps the divisor above zero when no higher boost level is
    // returned.
    if (boostBarImage && n > b)
        boostBarImage->setFillAmount(static_cast<float>(v - b + 1) / static_cast<float>(n - b));
    if (additionalBossMoneyValueText)
        additionalBossMoneyValueText->setText("+" + s.getBossMoney4Boost().ToString());
    // This sets only the look, which can lag behind the cash by a tick, so OnUpgradeButtonClicked
    // tests both conditions again.
    if (_inactiveButtonHandler)
        _inactiveButtonHandler->ShowInterceptable(!beyondMaxLevel() && s.enoughMoneyAvailableToBuyLevel());
}

bool LevelPopupPanelController::beyondMaxLevel()
{
    // Reaching the maximum itself is allowed: with a maximum of 100, a purchase leading to 100
    // passes and one leading to 101 is beyond. The stage must be set, so callers test it first.
    return idleBase->GetMaxLevel() < idleBase->getLevelUpLevel();
}

// Buttons and cash.

void LevelPopupPanelController::OnCashMoneyChanged(const IdleNumber&)
{
    // The new amount is ignored, because updateUpgradeStats asks the stage for everything it
    // shows.
    if (idleBase)
        updateUpgradeStats();
}

void LevelPopupPanelController::OnUpgradeFactorSwitchButtonClicked(const std::string& buttonExtension)
{
    if (DoubleClickSuppressor::suppress() || !idleBase)
        return;
    if (_audioSource)
        _audioSource->play();
    // Only the stage changes here. The bar and the price follow when the stage calls its listener
    // or another event runs updateUpgradeStats. Anything but "Max" must start with a number, or
    // std::stoi throws.
    idleBase->setBuyAmount(buttonExtension == "Max" ? IdleBase::kBuyAmountMax : std::stoi(buttonExtension));
}

void LevelPopupPanelController::OnCallCardPanelButton()
{
    if (DoubleClickSuppressor::suppress() || !idleBase)
        return;
    if (SceneChangeManager* scenes = _SceneChangeManager.get())
        scenes->startRoutine(
            scenes->LoadSceneAndStartDialog<void, IdleBaseTypes::IdleType>(kCardPanelScene, idleBase->getIdleType()));
}

// A purchase beyond the maximum level ends silently, while too little cash plays the ordinary
// click sound and shows the hint.
void LevelPopupPanelController::OnUpgradeButtonClicked()
{
    if (DoubleClickSuppressor::suppress() || !idleBase || beyondMaxLevel())
        return;
    IdleBase& s = *idleBase;
    if (s.enoughMoneyAvailableToBuyLevel())
    {
        if (_upgradeButtonAudioSource)
            _upgradeButtonAudioSource->play();
        // isBoost is read after BuyLevel has returned Bought, so it is the state the purchase left
        // behind. Swapping the operands would test the state before it.
        if (s.BuyLevel() == IdleBase::BuyResult::Bought && s.isBoost)
            startFlyIn();
    }
    else
    {
        if (_audioSource)
            _audioSource->play();
        showNotEnoughCash();
    }
    updateUpgradeStats();
}

void LevelPopupPanelController::startFlyIn()
{
    // The cast gives null when startDialog took no counter, so the tutorial step needs no second
    // test here.
    auto* flyIn = dynamic_cast<IRewardCounter*>(_animateRewardsScript.get());
    if (!flyIn || !levelPanelTransform || !bossMoneySymbol)
        return;
    // Launched in the dialog, from its boss-money symbol, so the icons are drawn over it.
    flyIn->Cash(kFlyInAmount, levelPanelTransform.get(), bossMoneySymbol->transform().position());
}

void LevelPopupPanelController::showNotEnoughCash()
{
    if (!PanelCanvas)
        return;
    // The hint hangs under the canvas, not the panel, and its template has an empty text until it
    // is filled here.
    if (engine::GameObject* panel = engine::Resources::instantiate(kNotEnoughCashTemplate, PanelCanvas.get()))
        if (auto* hint = panel->getComponent<TemporaryPrefabController>())
            hint->initializeTemporaryPrefabTextPanel(ScriptTexts::Localize("NotEnoughMoney"));
}

// The buy-amount bar, the price and the stat lines.

void LevelPopupPanelController::updateUpgradeStats()
{
    if (!idleBase)
        return;
    IdleBase& s = *idleBase;
    const int amount = s.getBuyAmount(true);
    const IdleNumber price = s.getLevelUpCost();
    const bool beyond = beyondMaxLevel();
    // An amount of 5 reads "x5". Beyond the maximum level the field reads "Max" and the price is
    // cleared, whatever tab is chosen.
    setText("UpgradeFactorPanel/FactorValue", beyond ? "Max" : "x" + std::to_string(amount));
    setText("UpgradeFactorPanel/CashNeededValue", beyond ? std::string() : price.ToString());
    updateBuyAmountBar(amount);
    updateStats();
}

void LevelPopupPanelController::updateBuyAmountBar(int amount)
{
    const bool max = idleBase->isMaxFactorBuyAmount();
    for (const char* extension : kExtensions)
    {
        const std::string name = extension;
        // The Max mode is tested apart from the amount: if Max currently comes to 5 levels, "Max"
        // is lit and "5" is not. Outside that mode an amount that matches no tab lights none.
        const bool chosen = max ? name == "Max" : name != "Max" && std::to_string(amount) == name;
        if (engine::GameObject* background = child(std::string(kBar) + "Factor" + name + "Background"))
            background->setActive(chosen);
        if (engine::GameObject* label = child(std::string(kBar) + "Factor" + name + "/Text"))
            if (auto* text = label->getComponent<engine::Text>())
                text->setColor(chosen ? engine::Color::white() : kLabelGrey);
    }
}

void LevelPopupPanelController::updateStats()
{
    const int amount = idleBase->getBuyAmount(false);
    const bool beyond = beyondMaxLevel();
    if (engine::GameObject* lines = child("IdleStatsPanel"))
        for (size_t i = 0; i < lines->childCount(); ++i)
            if (lines->child(i)->activeSelf())
                updateStatLine(*lines->child(i), amount, beyond);
}

void LevelPopupPanelController::updateStatLine(engine::GameObject& line, int amount, bool beyond)
{
    engine::GameObject* name = line.findChild("IdleStatName");
    auto* label = name ? name->getComponent<engine::Text>() : nullptr;
    // The label text is the only link from a line to its type, so it must stay exactly as
    // getIdleName gave it. A name the stage does not know leaves the numbers untouched.
    std::optional<T> type = label ? idleBase->getIdleTypeIdFromName(label->text()) : std::nullopt;
    if (!type)
        return;
    const int level = idleBase->getIdleLevel();
    auto show = [&line](const char* path, const std::string& text)
    {
        if (engine::GameObject* object = line.findChild(path))
            if (auto* t = object->getComponent<engine::Text>())
                t->setText(text);
    };
    show("IdleStatNumberPanel/IdleCurrentStat", statGain(*type, level, 0).ToString());
    // No gain is shown beyond the maximum level, where the levels asked for cannot be bought.
    show("IdleStatNumberPanel/IdleUpgradeStat", beyond ? std::string() : statGain(*type, level, amount).ToString());
}

/// The value at `level` for amount 0, else the gain of `amount` levels, rounded to cents; the base
/// in the deliver mode shows what the car carries (capacity x movers).
IdleNumber LevelPopupPanelController::statGain(T type, int level, int amount)
{
    IdleBase& s = *idleBase;
    auto value = [&](int l)
    {
        double v = s.getIdleValue(type, l, true).getValue();
        // Both factors are taken at the same level, so the gain includes added movers: 100 x 2 =
        // 200 now and 110 x 3 = 330 later show a gain of 130. Without a scene manager the plain
        // capacity is shown.
        if (type == T::CAPACITY && s.getIdleType() == IdleBase::IdleType::Base && _gameSceneManager &&
            _gameSceneManager->isDeliverMode())
            v *= s.getIdleValue(T::AMOUNT_MONEY_MOVERS, l, true).getValue();
        return v;
    };
    const double now = value(level);
    if (amount == 0)
        return IdleNumber(now);
    // Rounding removes the residue of subtracting doubles: 1.3 - 1.2 comes out slightly above 0.1
    // and is shown as 0.1.
    return IdleNumber(roundedToCents(value(level + amount) - now));
}
