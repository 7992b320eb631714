#pragma once
// The screen of the revolver game (scene "RevolverScene"), on the screen's root beside its
// DefaultPanel and SpinRewardController. Idle shows the spin frame and the buy buttons (the half
// price once a calendar day); a confirmed purchase starts a spin: Aiming (shoot button) -> Firing ->
// the reward panel -> Reloading -> Between rounds (spin again or cash out). A death bullet ends the
// spin; a cash-out grants what it earned and lists it on the summary. While a spin runs the exit
// button and the back key open the interrupt panel, whose cash-out ends the spin and closes the screen.
//
// A confirm panel buys once per opening and never while a spin runs; the ticket confirm spends only an
// owned ticket. A purchase writes the game save (and, for a ticket, the shop state) at once. Opening the
// screen with a bought spin still pending (the app ended during it) starts it again at round 1.
#include "engine/core/Ref.h"
#include "engine/core/Sprite.h"
#include "game/foundation/PanelControllerBase.h"
#include "game/rewards/RevolverSpin.h"

#include <array>
#include <functional>
#include <string>

namespace engine
{
class AudioSource;
class Image;
class Text;
} // namespace engine

class CongratulationsPanelController;
class DefaultPanel;
class InformationPanelController;
class RevolverController;
class SpinController;
class SpinRewardController;

class RevolverGUIController : public PanelControllerBase
{
public:
    static constexpr const char* kSceneName = "RevolverScene";
    /// A later subsystem's part of the screen, given the window "RevolverPanel" once it is built.
    using ScenePart = std::function<void(engine::GameObject& window)>;
    /// Call from a static initialiser (before the scene is built); parts run in the order added.
    static void addScenePart(ScenePart part);
    static constexpr const char* kFirstVisitKey = "AlreadyRechedRevolverScene";
    static constexpr const char* kShopScene = "ShopScene";
    static constexpr int kHalfPrice = 150;
    using RoundSprites = std::array<engine::SpriteRef, SpinReward::kRounds>;

    RevolverGUIController();

    /// The daily half price is offered: never bought, or bought on an earlier calendar day.
    static bool halfPriceOffered();

    int amountOfBossMoneyNeededForSpin = RevolverSpin::spinCosts;
    bool rewardIsDeathBullet = false;

    // Set in the scene.
    engine::Ref<RevolverController> _revolverController;
    engine::Ref<CongratulationsPanelController> _congratulationsPanelController;
    engine::Ref<InformationPanelController> _informationPanelController;
    engine::Ref<engine::GameObject> notEnoughBossMoneyPnale;
    engine::Ref<engine::GameObject> confirmCloseScene;
    RoundSprites powerUpSpritesX2, powerUpSpritesX6, powerUpSpritesX12, chestSprites, cardSetSprites;
    std::array<engine::SpriteRef, 4> instantCashSprites;
    engine::SpriteRef deathBulletSprite;
    engine::Ref<engine::AudioSource> rewardSound;
    engine::Ref<engine::AudioSource> deathBulletSound;
    engine::Ref<engine::AudioSource> exitSound;

    engine::Button* getExitButton() override;
    /// The exit button and the back key: the interrupt panel while a spin runs, else the screen closes.
    void OnExitButtonClicked() override;

    // Buying.
    void firstStepToBuySpins(int price);
    void buySpinWithTicket();
    void confirmedBoughtOfSpins();
    void confirmedBoughtOfSpinsWithTicket();
    void CloseConfirmPanel();
    void CloseConfirmTicketPanel();
    void goToShop();
    void handleNotEnoughBossMoney(bool shown);

    // Rounds.
    void initializeFirstSpin();
    void StartSpinning();
    void OnShootButtonClicked();
    void OnNextButtonClickedInRewardPanel();
    void ResetRevolverAfterCashOut();
    /// Grants the earned rewards and ends the running spin with success; false when none runs.
    bool cashOutRewards();
    void handleBottomElements();
    void resetSpinRound();
    void setRoundButtonsInteractable(bool interactable);

    // The reward panel.
    void fillRewardPanel(const SpinReward& reward, int round);
    void showRewardPanel();
    engine::SpriteRef getSpriteForReward(const SpinReward& reward, int round) const;
    static std::string setDescriptionTextForReward(const SpinReward& reward);

    /// Starts the root panel's closing animation; its end unloads the scene.
    void closeScreen();
    void unloadScene();

protected:
    void awake() override;
    void start() override;
    void fixedUpdate() override;

private:
    void findParts();
    void bindButtons();
    void bindButton(const char* path, void (RevolverGUIController::*handler)());
    void writeCounts();
    void showIntroOnFirstVisit();
    void setText(const engine::Ref<engine::Text>& text, const std::string& value);
    void show(const engine::Ref<engine::GameObject>& object, bool shown);
    bool spinRuns() const;
    /// The purchase after a confirm: save, start the spin, close the confirm panel.
    void completePurchase(engine::GameObject* confirmPanel);

    engine::Ref<SpinController> _spinController;
    engine::Ref<SpinRewardController> _spinRewardController;
    engine::Ref<DefaultPanel> _defaultPanel;
    engine::Ref<engine::Text> _bossMoneyText, _ticketText;
    engine::Ref<engine::GameObject> _spinFrame, _buyButton1x, _buyButtonTicket, _buyButtonHalfPrice, _spinAgainButton,
        _cashOutButton, _shootButton;
    engine::Ref<engine::GameObject> _rewardPanel, _congratulationsText, _confirmPanel, _confirmPanelTicket;
    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::Text> _rarityText, _rewardDescriptionText;
    bool _confirmArmed = false;
    bool _ticketConfirmArmed = false;
    bool _closing = false;
};
