/*
 * Turns the parameters of an invitation link into one server request and holds the state that
 * keeps a second one from being sent meanwhile. onReferralData checks the link and passes it to
 * createFriendRequest, which either starts the Request routine or hands the data to the queue;
 * handleUnfinishedFriendRequests brings queued entries back through the same method. A request is
 * closed by parseResult or, without an answer, by failed, and both paths clear
 * waitingForResponseOnFriendRequest. The invite view closes the circle: it stores the own user id
 * under the key that onReferralData reads as the requestor.
 */
#include "game/online/FriendRequest.h"

#include "engine/core/Time.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/FriendProfilesRequest.h"
#include "game/online/SaveFriendlistRequests.h"
#include "game/online/SocialRequests.h"
#include "platform/settings/SettingKey.h"
#include "platform/settings/Settings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace
{
const char* trueOrFalse(bool flag)
{
    return flag ? "True" : "False";
}

std::string lowerTrimmed(const std::string& text)
{
    // The parameter is unsigned char because std::isspace is undefined for negative char values,
    // which bytes above 127 can be.
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    // For blank text first is the end and last the beginning, so the comparison gives an empty
    // string instead of an inverted range. With "  True " first is 2 and last is 6, which leaves
    // "True".
    std::string out = first < last ? std::string(first, last) : std::string();
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// A missing key and an unreadable value both give nullopt, so callers cannot tell them apart.
std::optional<bool> flagOf(const platform::LinkParameters& parameters, const char* key)
{
    const auto found = parameters.find(key);
    return found == parameters.end() ? std::nullopt : FriendRequest::readFlag(found->second);
}
} // namespace

FriendRequest* FriendRequest::GetInstance()
{
    return SocialRequests::component(_instance);
}

std::optional<bool> FriendRequest::readFlag(const std::string& text)
{
    const std::string word = lowerTrimmed(text);
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    return std::nullopt;
}

void FriendRequest::checkIfPlayerCameFromInvite()
{
    // The listener can be called later than this method, so it holds a Ref and asks it for the
    // component at each call instead of keeping a bare pointer.
    const engine::Ref<FriendRequest> self(this);
    platform::Invites::instance().setReferralListener(
        [self](const platform::LinkParameters& parameters)
        {
            if (FriendRequest* request = self.get())
                request->onReferralData(parameters);
        });
}

void FriendRequest::onReferralData(const platform::LinkParameters& parameters)
{
    for (const auto& [key, value] : parameters)
        ZylLogger::Info(key + "=" + value);
    // Comparing the optional with true also turns away a missing or unreadable flag, since an
    // empty optional differs from true.
    if (flagOf(parameters, kFirstMatchLinkKey) != true)
        return;
    const auto requestor = parameters.find(kRequestorKey);
    const std::optional<bool> install = flagOf(parameters, kFirstMatchKey);
    const std::optional<bool> reinstall = flagOf(parameters, kReinstallKey);
    // The flags only have to be readable here: "False" is a valid value and is sent on, while a
    // missing flag stops the request.
    if (requestor == parameters.end() || !isIdentityText(requestor->second) || !install || !reinstall)
    {
        ZylLogger::Warning("The invitation link holds no usable requestor id or flags; no friend request");
        return;
    }
    SaveFriendlistRequests* queue = SaveFriendlistRequests::GetInstance();
    if (_settled.contains(requestor->second) || (queue && !queue->isSaveOfFriendRequestNeeded(requestor->second)))
        return; // settled in this run, or queued already: the queue sends it
    createFriendRequest(createNewFriendRequestData(requestor->second, *install, *reinstall));
}

FriendRequestData FriendRequest::createNewFriendRequestData(std::string requestorUserId, bool install, bool reinstall)
{
    return FriendRequestData{std::move(requestorUserId), install, reinstall};
}

void FriendRequest::createFriendRequest(const FriendRequestData& friendRequestData)
{
    // The retry delay is not checked here, so a request that comes straight from a link is sent
    // even within 30 s of a failure; only the queue waits.
    if (!ServerIdentity::userId().empty() && !waitingForResponseOnFriendRequest)
    {
        startRoutine(Request(friendRequestData));
        return;
    }
    if (SaveFriendlistRequests* queue = SaveFriendlistRequests::GetInstance())
        queue->saveFailedFriendRequest(friendRequestData);
}

// The data is taken by value because the coroutine outlives the call: a reference to the caller's
// local copy would dangle after the first suspension.
engine::Routine FriendRequest::Request(FriendRequestData friendRequestData)
{
    userId = ServerIdentity::userId();
    _friendRequestData = std::move(friendRequestData);
    ZylLogger::Info("FriendRequestController.Request(" + _friendRequestData.requestorUserId + ", " +
                    trueOrFalse(_friendRequestData.install) + ", " + trueOrFalse(_friendRequestData.reinstall) + ")");
    waitingForResponseOnFriendRequest = true;
    // Cleared before the wait and set by parseResult. After the wait it tells a call without an
    // answer from a refused one, for which parseResult has already run failed.
    _answered = false;
    co_await requestVrax(formKey);
    if (!_answered)
    {
        ZylLogger::Warning("Friendlist request got no answer; it waits in the queue");
        failed();
    }
}

// The order is the order of the path segments the server reads, so entries must not be swapped.
// The user id is the copy taken in Request; the secret is read when the list is built.
std::vector<FormBase::Parameter> FriendRequest::apiParameters() const
{
    return {{userId, Part::UserId},
            {ServerIdentity::secret(), Part::Secret},
            {_friendRequestData.requestorUserId},
            {trueOrFalse(_friendRequestData.install)},
            {trueOrFalse(_friendRequestData.reinstall)}};
}

void FriendRequest::parseResult(const nlohmann::json& answer)
{
    _answered = true;
    const auto status = answer.find("status");
    if (status == answer.end() || !status->is_string())
    {
        ZylLogger::Error(kNoStatusError);
        failed();
        return;
    }
    const std::string& text = status->get_ref<const std::string&>();
    // "already_exists" counts as success, because the friendship stands and sending the request
    // again would gain nothing.
    if (text != "added" && text != "already_exists")
    {
        ZylLogger::Error(kRefusedError);
        failed();
        return;
    }
    ZylLogger::Info(text == "added" ? "Friendlist request successfull"
                                    : "Friendlist request failed: friendship already exists!");
    waitingForResponseOnFriendRequest = false;
    // Remembering the requestor keeps a repeated hand-over of the same link from sending again,
    // even after the queue entry is gone.
    _settled.insert(_friendRequestData.requestorUserId);
    if (SaveFriendlistRequests* queue = SaveFriendlistRequests::GetInstance())
        queue->finishedFriendRequest(_friendRequestData.requestorUserId);
    // Only "added" changes the friend list, so an existing friendship causes no new fetch.
    if (text == "added")
        if (FriendProfilesRequest* friends = FriendProfilesRequest::GetInstance())
            friends->requestAllPlayerProfilesFromFriends();
}

void FriendRequest::failed()
{
    waitingForResponseOnFriendRequest = false;
    // Unscaled time keeps running when game time is slowed or paused. A failure at 100 s holds the
    // queue back until 130 s.
    _notBefore = engine::Time::unscaledTime() + kRetrySeconds;
    if (SaveFriendlistRequests* queue = SaveFriendlistRequests::GetInstance())
        queue->saveFailedFriendRequest(_friendRequestData);
}

void FriendRequest::handleUnfinishedFriendRequests()
{
    SaveFriendlistRequests* queue = SaveFriendlistRequests::GetInstance();
    if (!queue)
        return;
    // The queue is asked on each call, also while an answer is awaited or the delay runs; these
    // two conditions only decide whether its first entry is sent.
    const std::optional<FriendRequestData> first = queue->handleUnfinishedFriendRequests();
    if (first && !waitingForResponseOnFriendRequest && engine::Time::unscaledTime() >= _notBefore)
        createFriendRequest(*first);
}

platform::InviteContent FriendRequest::createNewInviteContent()
{
    platform::InviteContent content;
    content.text = kInviteText;
    content.subject = kInviteSubject;
    content.imageUrl = platform::Settings::current().getString(platform::SettingKey::kGameLogoUrl);
    // Uses the same key that onReferralData looks up, so both sides must change together.
    content.linkParameters[kRequestorKey] = ServerIdentity::userId();
    return content;
}

void FriendRequest::startInvitingFriend()
{
    platform::Invites& invites = platform::Invites::instance();
    if (!invites.isInitialized())
    {
        ZylLogger::Fine("The invites SDK is not initialised: no invite view");
        return;
    }
    // The callback captures nothing, so it does not depend on this component still existing when
    // the view reports back.
    invites.showInviteView(createNewInviteContent(),
                           [](platform::InviteViewResult result) {
                               ZylLogger::Fine(result == platform::InviteViewResult::Shown ? "Invite view shown"
                                                                                           : "Invite view not shown");
                           });
}
