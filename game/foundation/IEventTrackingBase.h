#pragma once
// The event tracking the game state reports to; EventTrackingBase implements it (installed through
// Service<IEventTrackingBase>) and builds the BossMoneyPurchase and Adsets records from these
// arguments and its session state. Neutral answer: nothing is sent or saved.
#include "game/foundation/BossMoneyPurchase.h"
#include "game/foundation/GameProgressDataForm.h"
#include "game/foundation/PaymentsDataForm.h"
#include "game/foundation/PosterElementsDataForm.h"
#include "game/foundation/QuestDataForm.h"
#include "game/foundation/RouletteDataForm.h"
#include "game/foundation/TutorialStep.h"
#include "game/foundation/VideoRequestors.h"

#include <string>

class IEventTrackingBase
{
public:
    virtual ~IEventTrackingBase() = default;
    virtual void startBossMoneyPurchaseEventRequest(int amount, BossMoneyPurchase kind, const std::string& sceneId)
    {
        (void)amount;
        (void)kind;
        (void)sceneId;
    }
    /// One Adsets record: the requestor's name as bonus type, the placement "RewardedAd", these
    /// flags and whether remove-ads is owned.
    virtual void startAdsetsEventRequest(VideoRequestors requestor, bool offered, bool click, bool show, bool completed)
    {
        (void)requestor;
        (void)offered;
        (void)click;
        (void)show;
        (void)completed;
    }
    /// Writes the tracking session's figures to its save file; the flag says whether the app pauses
    /// or quits (then the next start begins a new session) or the game only changes scenes.
    virtual void saveSessionToJSON(bool pausingOrQuittingTheGame) { (void)pausingOrQuittingTheGame; }
    /// One game-progress record (a business or city unlocked on the map, a prestige, a blockade).
    virtual void startGameProgressEventRequest(const GameProgressDataForm& record) { (void)record; }
    /// One game-progress record of a floor unlock (GameProgress.UnlockFloor) for the scene and floor.
    virtual void unlockedNewFloorEventRequest(const std::string& sceneId, int thisIdle)
    {
        (void)sceneId;
        (void)thisIdle;
    }
    /// One tutorial-progress record of the step in the scene (registering the tracking user first
    /// when still needed).
    virtual void startTutorialEventRequest(TutorialStep step, const std::string& sceneId)
    {
        (void)step;
        (void)sceneId;
    }
    /// One DonBonus record: the offered reward's name, whether it was taken, the epic flag and the
    /// seconds the player took to tap the Don.
    virtual void startDonBonusEventRequest(const std::string& donBonusType, bool offerTaken, bool epicBonus,
                                           float reactionTime)
    {
        (void)donBonusType;
        (void)offerTaken;
        (void)epicBonus;
        (void)reactionTime;
    }
    /// One finished-quest record (a collected story or daily quest).
    virtual void startQuestFinsihedEventRequest(const QuestDataForm& record) { (void)record; }
    /// One rate-game record with the player's answer: "rated", "declined" or "JoinDiscord".
    virtual void startRateGameEventRequest(const std::string& rateValue) { (void)rateValue; }
    /// One revolver-spin record: the rounds played, the outcome and the earned rewards' labels.
    virtual void startRevolverSpinEventRequest(const RouletteDataForm& record) { (void)record; }
    /// One record of a crafted poster element on the poster-card stream.
    virtual void startCreatePosterElementEventRequest(const PosterElementsDataForm& record) { (void)record; }
    /// One payment record of a processed real-money purchase (sent by the shop).
    virtual void startPaymentEventRequest(const PaymentsDataForm& record) { (void)record; }
    /// Marks that the tracking session must begin anew and sends the session's logout record
    /// without waiting for an answer (the pause and quit of the app).
    virtual void startLogoutEventRequest() {}
};
