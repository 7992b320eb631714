#pragma once
// The HUD buttons of a business scene (on "Game_UI"): each opens its screen on top of the business
// through the scene's SceneChangeManager after the click debounce (the city-pack buttons without
// it). The revolver and the card crafting wait for the first New York story quest, the quest
// screen for seven floors or a prestige of the first business; until then they show a 3-second
// hint instead. While a floor unlock plays the floor grid locks every HUD button (handleButtons).
//
// Buttons by child name of "Game_UI": "Roulette", "ChestInventory", "DailyRewardButton",
// "Settings Button", "CardSceneButton", "CardCraftButton", "QuestButton", "SocialButton",
// "TutorialExplanation" (bound only when the first loaded scene is "Scene_A1"), and the city packs
// "ChicagoPack" (a Chicago business only) and "Hollywood Pack" (a Hollywood business only). The
// lock covers every button under "Game_UI" except the packs of other cities.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/simulation/IExternGUIButtonController.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class SceneChangeManager;

class ExternGUIButtonController : public engine::Component, public IExternGUIButtonController
{
public:
    static constexpr const char* kQuestHintTemplate = "Prefabs/ReachQuest";
    static constexpr const char* kBasherHintTemplate = "Prefabs/CompleteDailyQuests";
    static constexpr const char* kFloorHintTemplate = "Prefabs/ReachFloor";
    static constexpr const char* kUnlockInformationTemplate = "Prefabs/UnlockInformation";
    static constexpr const char* kFirstQuestFinishedPref = "FirstQuestFinished";
    static constexpr const char* kFirstScene = "Scene_A1";
    static constexpr const char* kChicagoBought = "ChicagoBought";
    static constexpr const char* kHollywoodBought = "HollywoodBought";
    static constexpr engine::Color kBoostDisabledColor{0.6784314f, 0.2078432f, 0.1490196f, 0.f};

    void onRouletteButtonClicked();
    void onChestInventoryButtonClicked();
    void onDailyRewardButtonClicked();
    void onSettingButtonClicked();
    void OnCallCardPanelButton();
    void onCraftingCardButtonClicked();
    void onQuestButtonClicked();
    void onSocialButtonClicked();
    void onTutorialExplanationButtonClicked();
    void onChicagoPackButtonClicked();
    void onHollywoodPackButtonClicked();

    void handleButtons(bool interactable) override;
    void activateBlockadeBasherInformationPanel(const std::string& text) override;
    void activateQuestFinishedInfoPanel() override;
    void activateQuestInformationPanel(const std::string& text) { showHint(kQuestHintTemplate, text); }
    void activateInformationPanel(const std::string& text) { showHint(floorHintTemplate, text); }

    /// The first New York story quest is done (none made yet counts as not done).
    static bool isFirstQuestCompleted();
    /// Business "A1" has more than 6 unlocked floors or a prestige.
    bool isQuestButtonInteractable() const;

    /// The floor hint's template, set when the scene is built.
    std::string floorHintTemplate = kFloorHintTemplate;
    /// Every HUD button the lock covers (gathered at start and again at each lock); the lock takes
    /// those that are interactable then and gives back only those.
    std::vector<engine::Ref<engine::Button>> buttonList;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void collectButtons();
    void bindButtons();
    void showPacks();
    engine::Button* button(const std::string& path) const;
    void bind(const char* child, std::function<void()> onTap);
    /// Unless the debounce refuses it, opens the screen additively.
    void open(const char* sceneName);
    /// The screen when its gate is open, else (debounced too) the quest or floor hint with the key's text.
    void openOrHint(bool gateOpen, const char* sceneName, const char* hintKey, bool questHint);
    void showHint(const std::string& templatePath, const std::string& text);
    void openPack(const char* child, const char* panel);
    static bool firstSceneIsA1();

    engine::Ref<SceneChangeManager> _sceneChangeManager;
    std::vector<std::pair<engine::Ref<engine::Button>, int>> _bindings;
    std::vector<engine::Ref<engine::Button>> _lockedButtons;
};
