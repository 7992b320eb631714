#pragma once
// The analytics sender on "Scripts" of the start scene, each business scene and the map. Every live
// component works on the one process-wide EventTrackingSession: the first to start reads the
// session file, each frame's play time is counted once, and a new session starts in the first frame
// in which it is due and the server identity exists (CreateUser while the account is not yet
// registered and the country known, Device until it is registered, then Login). Records go through
// the process-wide EventTrackingOutbox; CreateUser and Device are resent by their flags instead.
// While one lives, a component answers Service<IEventTrackingBase> and writes the session file as
// the save-all step EventTracking.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/IEventTrackingBase.h"
#include "game/foundation/ISaveFileOwner.h"
#include "game/online/AdsetsEventTracking.h"

#include <string>

class SaveLoadManager;

class EventTrackingBase : public engine::Component, public IEventTrackingBase, public ISaveFileOwner
{
public:
    static constexpr const char* kDeviceRegisteredKey = "DeviceRegistered";
    static constexpr const char* kPlacement = "RewardedAd";

    /// The component on the active "Scripts", or nullptr.
    static EventTrackingBase* find();

    // The records' operations (IEventTrackingBase).
    void startBossMoneyPurchaseEventRequest(int amount, BossMoneyPurchase kind, const std::string& sceneId) override;
    void startAdsetsEventRequest(VideoRequestors requestor, bool offered, bool click, bool show,
                                 bool completed) override;
    void saveSessionToJSON(bool pausingOrQuittingTheGame) override;
    void startGameProgressEventRequest(const GameProgressDataForm& record) override;
    /// Sent only for a floor deeper than the deepest one reported in the scene's city slot.
    void unlockedNewFloorEventRequest(const std::string& sceneId, int thisIdle) override;
    void startTutorialEventRequest(TutorialStep step, const std::string& sceneId) override;
    void startDonBonusEventRequest(const std::string& donBonusType, bool offerTaken, bool epicBonus,
                                   float reactionTime) override;
    void startQuestFinsihedEventRequest(const QuestDataForm& record) override;
    void startRateGameEventRequest(const std::string& rateValue) override;
    void startRevolverSpinEventRequest(const RouletteDataForm& record) override;
    void startCreatePosterElementEventRequest(const PosterElementsDataForm& record) override;
    void startPaymentEventRequest(const PaymentsDataForm& record) override;
    /// One Logout per session: the city differences since the later of the session start and the
    /// last Logout; then the next frame that runs, or the next start, opens a new session.
    void startLogoutEventRequest() override;

    /// The attribution step, then CreateUser (none while one is on its way).
    void startCreateUserEventRequest();
    void startDeviceEventRequest();
    void startLoginEventRequest();
    static AdsDataForm createAdsDataForm(VideoRequestors requestor, bool offered, bool show, bool click, bool completed,
                                         bool hasRemoveAdsPackage);

    /// A session is due and the identity is stored.
    static bool sessionCanBeInitialized();
    /// Starts a new session when one can be.
    void checkIfNewSessionNeedsToBeStarted();
    /// CreateUser is due: not yet accepted, the country lookup answered, none on its way.
    static bool userCanBeCreated();

    // ISaveFileOwner.
    void saveFile(SaveLoadManager& saves, bool pausingOrQuitting) override;

protected:
    void awake() override;
    /// The save component of "Scripts" is found; the first component of the run reads the file.
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void startNewSession();
    static void initializeNewSession();
    /// Stores the install's attribution as the plain preferences the CreateUser record reads.
    static void storeAttribution();
    static void sendEventRequest(const std::string& stream, std::string json);
    SaveLoadManager* saves() const;
    /// Makes this component the one that answers the service and the save step.
    void takeOver();

    engine::Ref<SaveLoadManager> _saves;
};
