/*
 * Turns game events into analytics records and decides when a tracking session begins and ends. A
 * record is built from the current session values and passes through sendEventRequest to the
 * outbox, while CreateUser and Device go through sendFlagged, which posts directly and guards each
 * with a pending flag. The flag initializationNeeded drives the session cycle: Logout sets it,
 * update polls it, and startNewSession clears it before it sends anything. Of the live components
 * one answers the service and the save step, and it hands both on when it is destroyed.
 */
#include "game/online/EventTrackingBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "game/foundation/GameManager.h"
#include "game/foundation/IShopItemsManager.h"
#include "game/foundation/IdleCashProgressController.h"
#include "game/foundation/SaveLoadManager.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/Service.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/BossMoneyEventTracking.h"
#include "game/online/DeviceEventTracking.h"
#include "game/online/DonBonusEventTracking.h"
#include "game/online/EventTrackingOutbox.h"
#include "game/online/EventTrackingPersistency.h"
#include "game/online/EventTrackingSession.h"
#include "game/online/GameProgressEventTracking.h"
#include "game/online/LocationTracking.h"
#include "game/online/LoginEventTracking.h"
#include "game/online/LogoutEventTracking.h"
#include "game/online/PaymentsEventTracking.h"
#include "game/online/PosterElementEventTracking.h"
#include "game/online/QuestEventTracking.h"
#include "game/online/RateGameEventTracking.h"
#include "game/online/RevolverSpinEventTracking.h"
#include "game/online/TutorialEventTracking.h"
#include "game/online/UserformEventTracking.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpRequest.h"
#include "platform/sdk/Attribution.h"

#include <algorithm>
#include <vector>

namespace
{
// The live components, oldest first.
struct LiveTrackers
{
    std::vector<EventTrackingBase*> live;
};

// The list lives in the process state and not in a component, so trackers of different scenes see
// each other and can hand over the service.
std::vector<EventTrackingBase*>& live()
{
    return engine::processState<LiveTrackers>().live;
}

double cityIdleCash(GameManager::Location city)
{
    // Without a progress controller a city counts as 0.
    IdleCashProgressController* progress = IdleCashProgressController::GetInstance();
    return progress ? progress->getTotalIdleCashForLocation(city) : 0.0;
}

// The difference to the city's baseline; the current value becomes the new baseline.
double progressSince(double& baseline, GameManager::Location city)
{
    // With a baseline of 100 and a current value of 250 this returns 150 and moves the baseline to
    // 250; a next call at 300 returns 50.
    const double current = cityIdleCash(city);
    const double difference = current - baseline;
    baseline = current;
    return difference;
}

// CreateUser and Device are not kept: their flags send them again at the next session start.
void sendFlagged(const std::string& stream, std::string json, bool& pending, void (*accepted)())
{
    // One request per stream at a time: while the flag is set, the JSON that the caller has
    // already built is dropped.
    if (pending)
        return;
    auto request = EventTrackingOutbox::post(
        stream, std::move(json),
        [stream, accepted](const platform::HttpRequest& answer)
        {
            // Cancelled as the engine ends: its state may be half gone.
            if (answer.outcome() == platform::HttpOutcome::Cancelled)
                return;
            // The answer comes later, so the flag is looked up again in the session instead of
            // being captured. Every stream other than the user form's lands on devicePending; a
            // third flagged stream would need its own case here.
            bool& flag = stream == UserformEventTracking::dataStreamName ? EventTrackingSession::get().createUserPending
                                                                         : EventTrackingSession::get().devicePending;
            // Cleared on success and on failure alike. After a failure the accepted step has not
            // run, so the record is still due and can be sent again.
            flag = false;
            if (answer.succeeded())
                accepted();
            else
                ZylLogger::Error("Event request failed for " + stream + ", with error = " + answer.error());
        });
    // When post returns no request the flag stays false, so a later attempt is not blocked.
    pending = request != nullptr;
}
} // namespace

EventTrackingBase* EventTrackingBase::find()
{
    engine::GameObject* scripts = engine::GameObject::find(GameManager::kScriptsObject);
    return scripts ? scripts->getComponent<EventTrackingBase>() : nullptr;
}

// A component of a later scene leaves the answer with the one that has it: all of them work on the
// same session, and an implementation installed from elsewhere (a test's recorder) keeps answering.
void EventTrackingBase::awake()
{
    live().push_back(this);
    // An already installed service is left alone, so this component only waits in the list until
    // onDestroy of the answering one picks it.
    if (!Service<IEventTrackingBase>::isInstalled())
        takeOver();
}

void EventTrackingBase::takeOver()
{
    Service<IEventTrackingBase>::install(*this);
    SaveFileOwners::add(SaveStep::EventTracking, *this);
}

void EventTrackingBase::onDestroy()
{
    // The component leaves the list first, so that live().back() below can't choose the one being
    // destroyed.
    std::erase(live(), this);
    // Worked out before uninstall, and get() is reached only when something is installed. A
    // component that was merely waiting stops after the cleanup and leaves the answering one in
    // place.
    const bool answering = Service<IEventTrackingBase>::isInstalled() && &Service<IEventTrackingBase>::get() == this;
    SaveFileOwners::remove(SaveStep::EventTracking, *this);
    if (!answering)
        return;
    Service<IEventTrackingBase>::uninstall(*this);
    // The newest remaining component takes over. If A answers while B and C wait, destroying A
    // makes C the one that answers.
    if (!live().empty())
        live().back()->takeOver();
}

void EventTrackingBase::start()
{
    _saves = engine::Ref<SaveLoadManager>(gameObject().getComponent<SaveLoadManager>());
    EventTrackingSession& session = EventTrackingSession::get();
    // Runs on every start, before the session can be started below, because the records carry the
    // player's credentials.
    session.initializePlayerCredentials();
    // The loaded flag belongs to the shared session, so a component of a later scene does not read
    // the file over the running values.
    if (!session.loaded)
    {
        session.loaded = true;
        SaveLoadManager* store = saves();
        // With no save component or no readable session a new one is due. After a successful load
        // the flag is left as the session holds it.
        if (!store || !EventTrackingPersistency::getInstance().loadSessionFromJSON(*store))
            session.initializationNeeded = true;
    }
    EventTrackingOutbox::get(); // the kept records are read and the timer runs from now
    checkIfNewSessionNeedsToBeStarted();
}

void EventTrackingBase::update()
{
    EventTrackingSession& session = EventTrackingSession::get();
    const int64_t frame = engine::Time::frameCount();
    // Several trackers can be live in one frame. The first to update in frame 120 stores 120 and
    // adds the frame's time; a second one finds 120 and adds nothing.
    if (session.countedFrame != frame)
    {
        session.countedFrame = frame;
        session.timePlayingSinceNewSession += static_cast<float>(engine::Time::deltaTime());
    }
    // Asked in each frame because the server identity may be stored only after start, and because
    // a Logout makes a new session due while the game runs on.
    checkIfNewSessionNeedsToBeStarted();
}

SaveLoadManager* EventTrackingBase::saves() const
{
    // The reference taken in start comes first; the lookup serves calls made before start or after
    // the referenced component has gone.
    if (SaveLoadManager* own = _saves.get())
        return own;
    return gameObject().getComponent<SaveLoadManager>();
}

bool EventTrackingBase::sessionCanBeInitialized()
{
    return EventTrackingSession::get().initializationNeeded && ServerIdentity::stored();
}

void EventTrackingBase::checkIfNewSessionNeedsToBeStarted()
{
    if (sessionCanBeInitialized())
        startNewSession();
}

bool EventTrackingBase::userCanBeCreated()
{
    const EventTrackingSession& session = EventTrackingSession::get();
    // All three must hold: the record was not accepted before, the country lookup has finished,
    // and no earlier request is still open.
    return !session.userHasBeenCreatedAndSaved && session.locationRequestDone && !session.createUserPending;
}

void EventTrackingBase::initializeNewSession()
{
    EventTrackingSession& s = EventTrackingSession::get();
    s.initializePlayerCredentials();
    s.sessionId = EventTrackingSession::newGuid();
    // Cleared here, so that the check in the next frame doesn't start another session.
    s.initializationNeeded = false;
    ++s.currentSession;
    // The time of the previous session is added to the total before its counter is reset. With a
    // total of 100 and 30 seconds played, the total becomes 130 and the counter 0.
    s.totalSecondsPlaying += s.timePlayingSinceNewSession;
    s.timePlayingSinceNewSession = 0.f;
    s.operatingSystem = platform::DeviceInfo::operatingSystem();
    s.deviceName = platform::DeviceInfo::deviceName();
    s.appVersion = platform::DeviceInfo::appVersion();
    // These are the baselines from which startLogoutEventRequest measures what each city gained
    // during the session.
    s.idleCashNewYork = cityIdleCash(GameManager::Location::Location1);
    s.idleCashChicago = cityIdleCash(GameManager::Location::Location2);
    s.idleCashHollywood = cityIdleCash(GameManager::Location::Location3);
}

void EventTrackingBase::startNewSession()
{
    // Must come first: it sets the new session id and counter that the records created below
    // carry.
    initializeNewSession();
    EventTrackingOutbox::get().resend();
    if (LocationTracking::isLocationRequestNeeded(EventTrackingSession::get().countryCode))
        LocationTracking::getInstance().startLocationRequest();
    // If the country lookup has not been answered by now, CreateUser is skipped here;
    // startTutorialEventRequest checks again with each tutorial step.
    if (userCanBeCreated())
        startCreateUserEventRequest();
    // The key is written only once the server has accepted the Device record, so a failed attempt
    // is repeated at the next session start.
    if (!engine::PlayerPrefs::HasKey(kDeviceRegisteredKey))
        startDeviceEventRequest();
    startLoginEventRequest();
}

void EventTrackingBase::sendEventRequest(const std::string& stream, std::string json)
{
    // An empty body is logged and dropped, so it never takes a place in the outbox.
    if (json.empty())
    {
        ZylLogger::Error("send json failed because jsonString is empty for " + stream);
        return;
    }
    EventTrackingOutbox::get().add(stream, std::move(json));
}

void EventTrackingBase::storeAttribution()
{
    const std::optional<platform::InstallAttribution> found = platform::Attribution::instance().attribution();
    // Without an attribution the preferences keep their earlier values.
    if (!found)
        return;
    const platform::InstallAttribution& a = *found;
    // Each row pairs a preference key with a pointer to its text, so nothing is copied. The keys
    // must match those that the CreateUser record reads.
    const std::pair<const char*, const std::string*> texts[] = {
        {"trackerName", &a.trackerName}, {"trackerToken", &a.trackerToken},
        {"network", &a.network},         {"campaign", &a.campaign},
        {"adgroup", &a.adgroup},         {"creative", &a.creative},
        {"clickLabel", &a.clickLabel},   {"adid", &a.adid},
        {"costType", &a.costType}};
    for (const auto& [key, value] : texts)
        engine::PlayerPrefs::SetString(key, *value);
    // Amount and currency are stored together or not at all, so a new currency never stands beside
    // an old amount. The texts above are stored in either case.
    if (!a.costAmount)
    {
        ZylLogger::Warning("The install attribution has no cost amount; costAmount and costCurrency stay as they were");
        return;
    }
    engine::PlayerPrefs::SetFloat("costAmount", static_cast<float>(*a.costAmount));
    engine::PlayerPrefs::SetString("costCurrency", a.costCurrency);
}

void EventTrackingBase::startCreateUserEventRequest()
{
    EventTrackingSession& session = EventTrackingSession::get();
    // sendFlagged makes the same check, but only after its arguments are built; returning here
    // also spares the attribution step and the record.
    if (session.createUserPending)
        return;
    // Has to precede UserDataForm::create(), which reads the preferences written here.
    storeAttribution();
    sendFlagged(UserformEventTracking::dataStreamName,
                UserformEventTracking::createUserJSONString(UserDataForm::create()), session.createUserPending,
                [] { EventTrackingSession::get().userHasBeenCreatedAndSaved = true; });
}

void EventTrackingBase::startDeviceEventRequest()
{
    // The record is built before sendFlagged looks at the flag, so a call during an open request
    // gathers the device data and then sends nothing.
    sendFlagged(
        DeviceEventTracking::dataStreamName, DeviceEventTracking::createDEviceJSONString(DeviceDataForm::create()),
        EventTrackingSession::get().devicePending, [] { engine::PlayerPrefs::SetInt(kDeviceRegisteredKey, 1); });
}

void EventTrackingBase::startLoginEventRequest()
{
    sendEventRequest(LoginEventTracking::dataStreamName,
                     LoginEventTracking::createLoginJSONString(LoginDataForm::create()));
}

void EventTrackingBase::startLogoutEventRequest()
{
    EventTrackingSession& s = EventTrackingSession::get();
    if (s.initializationNeeded)
        return; // no session runs: the pause before this quit has sent its Logout already
    // Ends the session: a second call returns above, and the next update starts a new session if
    // the identity is stored.
    s.initializationNeeded = true;
    // Each call also moves its city's baseline, so it may run only once per Logout; a repeated
    // call would report just the gain since the first.
    const double newYork = progressSince(s.idleCashNewYork, GameManager::Location::Location1);
    const double chicago = progressSince(s.idleCashChicago, GameManager::Location::Location2);
    const double hollywood = progressSince(s.idleCashHollywood, GameManager::Location::Location3);
    sendEventRequest(LogoutEventTracking::dataStreamName,
                     LogoutEventTracking::createLogoutJSONString(LogoutDataForm::create(newYork, chicago, hollywood)));
}

void EventTrackingBase::startTutorialEventRequest(TutorialStep step, const std::string& sceneId)
{
    // A second chance for CreateUser when the country was still unknown at the session start. It
    // is sent ahead of the tutorial record.
    if (userCanBeCreated())
        startCreateUserEventRequest();
    sendEventRequest(TutorialEventTracking::dataStreamName, TutorialEventTracking::createLoginJSONString(
                                                                {EventTrackingSession::get().values(), step, sceneId}));
}

AdsDataForm EventTrackingBase::createAdsDataForm(VideoRequestors requestor, bool offered, bool show, bool click,
                                                 bool completed, bool hasRemoveAdsPackage)
{
    // The values are matched by position, and five of them are plain bools, so the compiler would
    // not notice two that changed places.
    return {EventTrackingSession::get().values(),
            requestor,
            kPlacement,
            false,
            offered,
            show,
            click,
            completed,
            hasRemoveAdsPackage};
}

void EventTrackingBase::startAdsetsEventRequest(VideoRequestors requestor, bool offered, bool click, bool show,
                                                bool completed)
{
    const bool removeAds = Service<IShopItemsManager>::get().getRemoveAds();
    // The event takes click before show, whereas createAdsDataForm takes show before click; the
    // arguments are therefore swapped on purpose in this call.
    sendEventRequest(AdsetsEventTracking::dataStreamName, AdsetsEventTracking::createAdsetsJSONString(createAdsDataForm(
                                                              requestor, offered, show, click, completed, removeAds)));
}

void EventTrackingBase::startBossMoneyPurchaseEventRequest(int amount, BossMoneyPurchase kind,
                                                           const std::string& sceneId)
{
    sendEventRequest(
        BossMoneyEventTracking::dataStreamName,
        BossMoneyEventTracking::createLoginJSONString({EventTrackingSession::get().values(), amount, kind, sceneId}));
}

void EventTrackingBase::startGameProgressEventRequest(const GameProgressDataForm& record)
{
    sendEventRequest(GameProgressEventTracking::dataStreamName, GameProgressEventTracking::createGameProgressJSONString(
                                                                    EventTrackingSession::get().values(), record));
}

void EventTrackingBase::unlockedNewFloorEventRequest(const std::string& sceneId, int thisIdle)
{
    // A reference into the session, so the assignment at the end updates the stored slot of this
    // scene's city.
    int& deepest = EventTrackingSession::get().lastTrackedFloorForScene(sceneId);
    // Deeper floors have lower numbers. With -3 as the deepest so far, -3 and -2 return here,
    // while -4 is sent and becomes the new mark; repeating -4 then sends nothing.
    if (thisIdle >= deepest)
        return;
    startGameProgressEventRequest({GameProgress::UnlockFloor, sceneId, thisIdle});
    deepest = thisIdle;
}

void EventTrackingBase::startDonBonusEventRequest(const std::string& donBonusType, bool offerTaken, bool epicBonus,
                                                  float reactionTime)
{
    sendEventRequest(DonBonusEventTracking::dataStreamName,
                     DonBonusEventTracking::createDonBonusJSONString(
                         {EventTrackingSession::get().values(), donBonusType, offerTaken, epicBonus, reactionTime}));
}

void EventTrackingBase::startQuestFinsihedEventRequest(const QuestDataForm& record)
{
    // The session values are read at the moment of the event, so a record that waits in the outbox
    // still names the session in which the event happened. The other record methods do the same.
    sendEventRequest(QuestEventTracking::dataStreamName,
                     QuestEventTracking::createFulfilledQuestJSONString(EventTrackingSession::get().values(), record));
}

void EventTrackingBase::startRateGameEventRequest(const std::string& rateValue)
{
    sendEventRequest(RateGameEventTracking::dataStreamName, RateGameEventTracking::createRateGameJSONString(
                                                                {EventTrackingSession::get().values(), rateValue}));
}

void EventTrackingBase::startRevolverSpinEventRequest(const RouletteDataForm& record)
{
    sendEventRequest(RevolverSpinEventTracking::dataStreamName, RevolverSpinEventTracking::createRevolverSpinJSONString(
                                                                    EventTrackingSession::get().values(), record));
}

void EventTrackingBase::startCreatePosterElementEventRequest(const PosterElementsDataForm& record)
{
    sendEventRequest(
        PosterElementEventTracking::dataStreamName,
        PosterElementEventTracking::createPosterElementJSONString(EventTrackingSession::get().values(), record));
}

void EventTrackingBase::startPaymentEventRequest(const PaymentsDataForm& record)
{
    sendEventRequest(PaymentsEventTracking::dataStreamName,
                     PaymentsEventTracking::createPaymentsJSONString(EventTrackingSession::get().values(), record));
}

void EventTrackingBase::saveSessionToJSON(bool pausingOrQuittingTheGame)
{
    // Without a save component nothing is written and the session lives on in memory only.
    if (SaveLoadManager* store = saves())
        EventTrackingPersistency::getInstance().saveSessionToJSON(*store, pausingOrQuittingTheGame);
}

void EventTrackingBase::saveFile(SaveLoadManager& store, bool pausingOrQuitting)
{
    // The save step passes its own store, so this doesn't depend on the component found in start.
    EventTrackingPersistency::getInstance().saveSessionToJSON(store, pausingOrQuitting);
    // Waiting records are flushed only when the game pauses or quits, after the session file; an
    // ordinary save leaves them to the outbox.
    if (pausingOrQuitting)
        EventTrackingOutbox::get().flush();
}
