#pragma once
// The level-up dialog of the scene "LevelScene", started with the stage it buys levels for (a
// floor, the elevator or the base). It shows the stage's title, worker picture and values with
// their gain for the chosen buy amount (1, 5, 10 or Max, kept by the stage), the price, the upgrade
// button (greyed while the purchase is not possible, but clickable) and the bar towards the next
// boost level with the boss money it pays. Too little cash shows "NotEnoughMoney" for 3 s; a bought
// boost level reached past tutorial step 22 flies boss-money icons from the dialog to the HUD counter.
//
// Lifecycle: awake finds the elements and binds the buttons, subscribes to "CMCH"; the header
// (title, bar, boss money, button look) refreshes on a 0.3 s ticker once a stage is set;
// onDestroy drops the stage's listener and the subscription.
#include "engine/core/Bus.h"
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/IStartDialog.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/foundation/TickTimer.h"
#include "game/simulation/IdleBase.h"

#include <map>
#include <string>

class GameSceneManager;
class InactiveButtonHandler;

class LevelPopupPanelController : public PanelControllerBase, public IStartDialog<engine::Ref<IdleBase>>
{
public:
    static constexpr const char* kSceneName = "LevelScene";
    static constexpr const char* kCardPanelScene = "ChestScene";
    static constexpr const char* kNotEnoughCashTemplate = "Prefabs/LevelNotEnoughCash";
    static constexpr float kTickSeconds = 0.3f;
    static constexpr int kTutorialStepForFlyIn = 22;
    static constexpr int kFlyInAmount = 2;

    engine::Button* getExitButton() override;
    void startDialog(engine::Ref<IdleBase> stage) override;
    /// The buy-amount bar, the price and the stat lines.
    void updateUpgradeStats();
    void OnUpgradeFactorSwitchButtonClicked(const std::string& buttonExtension);
    void OnUpgradeButtonClicked();
    void OnCashMoneyChanged(const IdleNumber& newValue);
    /// Unless the click debounce refuses it, opens the worker-card panel of the stage's kind in
    /// the scene "ChestScene" (the button "CardButton").
    void OnCallCardPanelButton();
    std::string getTitle();

    /// The worker pictures by name (scene id + "Floor"/"Elevator"/"Base" + "Sprite").
    std::map<std::string, engine::SpriteRef> workerPictures;

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    engine::GameObject* child(const std::string& path) const;
    void setText(const std::string& path, const std::string& text) const;
    bool beyondMaxLevel();
    void refreshHeader();
    void updateBuyAmountBar(int amount);
    void updateStats();
    void updateStatLine(engine::GameObject& line, int amount, bool beyond);
    IdleNumber statGain(IdleBase::IdleTypeIds type, int level, int amount);
    void showWorkerPicture();
    void showNotEnoughCash();
    void startFlyIn();

    engine::Ref<IdleBase> idleBase;
    TickTimer ticker{kTickSeconds};
    engine::Ref<engine::GameObject> PanelCanvas;
    engine::Ref<engine::GameObject> levelPanelTransform;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<InactiveButtonHandler> _inactiveButtonHandler;
    engine::Ref<engine::Text> nextBoostValueText;
    engine::Ref<engine::Image> boostBarImage;
    engine::Ref<engine::GameObject> bossMoneySymbol;
    engine::Ref<engine::Text> additionalBossMoneyValueText;
    engine::Ref<engine::AudioSource> _upgradeButtonAudioSource;
    engine::Ref<GameSceneManager> _gameSceneManager;
    /// The HUD's boss-money counter (an IRewardCounter), taken past the tutorial's fly-in step.
    engine::Ref<engine::Component> _animateRewardsScript;
    int _upgradeStatsListener = 0;
    engine::Bus::SubscriptionId _cashChangedSubscription = 0;
};
