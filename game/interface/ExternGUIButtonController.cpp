/*
 * Finds the HUD's buttons by child name, ties them to tap handlers and opens the matching scene,
 * or shows a hint while the player's progress is too low. awake publishes the object as the
 * IExternGUIButtonController service, start gathers and binds the buttons, and onDestroy undoes
 * both. Plain and gated screens go through open or openOrHint, which apply the debounce before
 * using the SceneChangeManager cached in start. handleButtons locks and unlocks the HUD, and
 * _lockedButtons remembers between the two calls which buttons to give back.
 */
#include "game/interface/ExternGUIButtonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/foundation/DoubleClickSuppressor.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IQuestManager.h"
#include "game/foundation/SceneChangeManager.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/simulation/IdleBaseTypes.h"
#include "game/widgets/TemporaryPrefabController.h"

namespace
{
constexpr const char* kRevolverScene = "RevolverScene";
constexpr const char* kChestInventoryScene = "ChestInventory";
constexpr const char* kDailyRewardsScene = "DailyRewards";
constexpr const char* kSettingsScene = "SettingsScene";
constexpr const char* kChestScene = "ChestScene";
constexpr const char* kCardCraftScene = "CardCraftScene";
constexpr const char* kPlayerProfileScene = "PlayerProfile";
constexpr const char* kTutorialExplanationScene = "TutorialExplanation";
// Both pack names must match the child names HudButtons creates, including the space in the
// second; on a mismatch findChild gives null and the pack is silently neither bound nor shown.
constexpr const char* kChicagoPack = "ChicagoPack";
constexpr const char* kHollywoodPack = "Hollywood Pack";
constexpr const char* kSocialTutorialArrow = "SocialButton/TutorialArrow";
constexpr const char* kBoostButtonName = "Button";

// Without a GameManager the location is unknown, so neither city pack is bound or shown.
GameManager::Location activeCity()
{
    GameManager* game = GameManager::find();
    return game ? game->getCurrentLocation() : GameManager::Location::UnknownLocation;
}
} // namespace

void ExternGUIButtonController::awake()
{
    Service<IExternGUIButtonController>::install(*this);
}

void ExternGUIButtonController::onDestroy()
{
    Service<IExternGUIButtonController>::uninstall(*this);
    // The listeners capture this, so they must be taken off any button that could outlive the
    // controller. A button that is already gone gives null and is skipped.
    for (auto& [button, id] : _bindings)
        if (engine::Button* b = button.get())
            b->onClick.removeListener(id);
    _bindings.clear();
}

void ExternGUIButtonController::start()
{
    // Looked up once; while the reference is empty, taps still pass the debounce but load no
    // scene.
    _sceneChangeManager = SceneChangeManager::find();
    collectButtons();
    bindButtons();
    showPacks();
}

engine::Button* ExternGUIButtonController::button(const std::string& path) const
{
    engine::GameObject* object = gameObject().findChild(path);
    return object ? object->getComponent<engine::Button>() : nullptr;
}

void ExternGUIButtonController::collectButtons()
{
    // Every button under the HUD, whoever built it; only the other cities' packs stay out.
    const GameManager::Location city = activeCity();
    const std::string pack = city == GameManager::Location::Location2   ? kChicagoPack
                             : city == GameManager::Location::Location3 ? kHollywoodPack
                                                                        : "";
    // Each lock gathers again, so the list is emptied first; otherwise every button would be
    // listed once more per lock.
    buttonList.clear();
    for (engine::Button* found : gameObject().getComponentsInChildren<engine::Button>(true))
    {
        const std::string& name = found->gameObject().name();
        // In Location2 "Roulette" passes the first test, "ChicagoPack" passes by equalling pack,
        // and "Hollywood Pack" fails both and is left out.
        if ((name != kChicagoPack && name != kHollywoodPack) || name == pack)
            buttonList.emplace_back(found);
    }
}

void ExternGUIButtonController::bind(const char* child, std::function<void()> onTap)
{
    // A missing child is skipped without a message, so a HUD may leave buttons out. The listener
    // id is stored beside the button because onDestroy needs it to remove exactly this listener.
    if (engine::Button* found = button(child))
        _bindings.emplace_back(found, found->onClick.addListener(std::move(onTap)));
}

void ExternGUIButtonController::bindButtons()
{
    bind("Roulette", [this] { onRouletteButtonClicked(); });
    bind("ChestInventory", [this] { onChestInventoryButtonClicked(); });
    bind("DailyRewardButton", [this] { onDailyRewardButtonClicked(); });
    bind("Settings Button", [this] { onSettingButtonClicked(); });
    bind("CardSceneButton", [this] { OnCallCardPanelButton(); });
    bind("CardCraftButton", [this] { onCraftingCardButtonClicked(); });
    bind("QuestButton", [this] { onQuestButtonClicked(); });
    bind("SocialButton", [this] { onSocialButtonClicked(); });
    const GameManager::Location city = activeCity();
    if (city == GameManager::Location::Location2)
        bind(kChicagoPack, [this] { onChicagoPackButtonClicked(); });
    if (city == GameManager::Location::Location3)
        bind(kHollywoodPack, [this] { onHollywoodPackButtonClicked(); });
    // Decided once, at start; a later change of the first scene doesn't bind the button.
    if (firstSceneIsA1())
        bind("TutorialExplanation", [this] { onTutorialExplanationButtonClicked(); });
}

void ExternGUIButtonController::showPacks()
{
    const GameManager::Location city = activeCity();
    const char* pack = nullptr;
    // Only a stored 1 counts as bought. The packs come inactive from HudButtons::addTo, so a
    // bought pack stays hidden simply because nothing switches it on here.
    if (city == GameManager::Location::Location2 && TutorialSettings::getInstance().GetInt(kChicagoBought) != 1)
        pack = kChicagoPack;
    if (city == GameManager::Location::Location3 && TutorialSettings::getInstance().GetInt(kHollywoodBought) != 1)
        pack = kHollywoodPack;
    if (engine::GameObject* object = pack ? gameObject().findChild(pack) : nullptr)
        object->setActive(true);
}

bool ExternGUIButtonController::firstSceneIsA1()
{
    // The scene at index 0 is the one tested, whatever was opened on top of it; with no scene
    // there the answer is false.
    engine::Scene* first = engine::SceneManager::instance().sceneAt(0);
    return first && first->name() == kFirstScene;
}

// Taps.

void ExternGUIButtonController::open(const char* sceneName)
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadSceneAdditive(sceneName);
}

void ExternGUIButtonController::openOrHint(bool gateOpen, const char* sceneName, const char* hintKey, bool questHint)
{
    // The debounce is asked once per tap on either path: open asks for itself, and the hint branch
    // asks here. Asking before the gate test as well would make a single tap count twice.
    if (gateOpen)
        open(sceneName);
    else if (!DoubleClickSuppressor::suppress())
        showHint(questHint ? kQuestHintTemplate : floorHintTemplate, ScriptTexts::Localize(hintKey));
}

void ExternGUIButtonController::onRouletteButtonClicked()
{
    openOrHint(isFirstQuestCompleted(), kRevolverScene, "FinishFirstQuest", true);
}

void ExternGUIButtonController::onCraftingCardButtonClicked()
{
    openOrHint(isFirstQuestCompleted(), kCardCraftScene, "FinishFirstQuest", true);
}

void ExternGUIButtonController::onQuestButtonClicked()
{
    openOrHint(isQuestButtonInteractable(), SceneChangeManager::kQuestScene, "ReachFloor", false);
}

void ExternGUIButtonController::onChestInventoryButtonClicked()
{
    open(kChestInventoryScene);
}

void ExternGUIButtonController::onDailyRewardButtonClicked()
{
    open(kDailyRewardsScene);
}

void ExternGUIButtonController::onSettingButtonClicked()
{
    open(kSettingsScene);
}

void ExternGUIButtonController::onTutorialExplanationButtonClicked()
{
    open(kTutorialExplanationScene);
}

void ExternGUIButtonController::OnCallCardPanelButton()
{
    if (DoubleClickSuppressor::suppress())
        return;
    // The load runs as a routine on the SceneChangeManager, not on this component, and hands
    // IdleType::Floor to the dialog of the chest scene.
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->startRoutine(scenes->LoadSceneAndStartDialog<void, IdleBaseTypes::IdleType>(
            kChestScene, IdleBaseTypes::IdleType::Floor));
}

void ExternGUIButtonController::onSocialButtonClicked()
{
    if (DoubleClickSuppressor::suppress())
        return;
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadSceneAdditive(kPlayerProfileScene);
    if (!firstSceneIsA1())
        return;
    // The tutorial arrow under the social button has done its work after the first accepted tap; a
    // tap refused by the debounce returns earlier and leaves it as it is.
    if (engine::GameObject* arrow = gameObject().findChild(kSocialTutorialArrow))
        arrow->setActive(false);
}

void ExternGUIButtonController::openPack(const char* child, const char* panel)
{
    // The pack is hidden before the shop opens, which also takes the tapped button away, as this
    // path has no debounce. Within this class only showPacks, run from start, shows it again.
    if (engine::GameObject* pack = gameObject().findChild(child))
        pack->setActive(false);
    if (SceneChangeManager* scenes = _sceneChangeManager.get())
        scenes->LoadShopWithPanel(panel);
}

void ExternGUIButtonController::onChicagoPackButtonClicked()
{
    openPack(kChicagoPack, "chicagopack");
}

void ExternGUIButtonController::onHollywoodPackButtonClicked()
{
    openPack(kHollywoodPack, "hollywoodpack");
}

// Gates.

bool ExternGUIButtonController::isFirstQuestCompleted()
{
    const std::optional<IQuestManager::StoryQuestStep> quest = Service<IQuestManager>::get().activeStoryQuestNewYork();
    if (!quest)
        return false;
    // Any quest after id 0 means the first one is done. Within quest 0 the task type decides:
    // EARN_CASH or UNLOCK_FLOOR means still under way, while another type already counts as
    // completed.
    return quest->questId > 0 ||
           (quest->taskType != IQuestManager::EARN_CASH && quest->taskType != IQuestManager::UNLOCK_FLOOR);
}

bool ExternGUIButtonController::isQuestButtonInteractable() const
{
    GameManager* game = GameManager::find();
    const SceneInfo* first = game ? game->getSceneInfo("A1", false) : nullptr;
    // Six floors without a prestige keep the gate shut and the seventh opens it; with
    // PrestigeCounter at 1 a single floor is enough. A missing manager or missing "A1" data also
    // keeps it shut.
    return first && (first->NumUnlockedFloors > 6 || first->PrestigeCounter > 0);
}

// Hints and the lock.

void ExternGUIButtonController::showHint(const std::string& templatePath, const std::string& text)
{
    engine::GameObject* hint = engine::Resources::instantiate(templatePath, &gameObject());
    // The text goes in through the template root's TemporaryPrefabController, so a template used
    // here needs that component on its root; without it the hint appears with its text unset.
    if (TemporaryPrefabController* panel = hint ? hint->getComponent<TemporaryPrefabController>() : nullptr)
        panel->initializeTemporaryPrefabTextPanel(text);
}

void ExternGUIButtonController::activateBlockadeBasherInformationPanel(const std::string& text)
{
    showHint(kBasherHintTemplate, text);
}

void ExternGUIButtonController::activateQuestFinishedInfoPanel()
{
    // The stored flag is put back to 0 before the notice is made. The notice carries its own fixed
    // text and no TemporaryPrefabController, so it doesn't go through showHint.
    engine::PlayerPrefs::SetInt(kFirstQuestFinishedPref, 0);
    engine::Resources::instantiate(kUnlockInformationTemplate, &gameObject());
}

void ExternGUIButtonController::handleButtons(bool interactable)
{
    if (!interactable)
    {
        collectButtons(); // buttons added to the HUD since start are locked too
        for (const engine::Ref<engine::Button>& entry : buttonList)
            if (engine::Button* target = entry.get(); target && target->interactable())
                _lockedButtons.push_back(entry);
    }
    // Only the buttons the lock took are given back: one that never takes a tap stays so.
    for (const engine::Ref<engine::Button>& entry : _lockedButtons)
    {
        // A button destroyed during the lock leaves an empty reference, which is passed over.
        engine::Button* target = entry.get();
        if (!target)
            continue;
        target->setInteractable(interactable);
        engine::ColorBlock colors = target->colors();
        // Sets the colour shown while disabled: opaque white in general, and kBoostDisabledColor,
        // whose alpha is 0, for objects named "Button".
        colors.disabledColor =
            target->gameObject().name() == kBoostButtonName ? kBoostDisabledColor : engine::Color{1.f, 1.f, 1.f, 1.f};
        target->setColors(colors);
    }
    // Cleared only on release, so the next lock starts afresh; a release without a preceding lock
    // finds the list empty and changes nothing.
    if (interactable)
        _lockedButtons.clear();
}
