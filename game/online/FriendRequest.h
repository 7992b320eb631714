#pragma once
// "send_friend_request" + "/" + user id + "/" + secret + "/" + the inviting player's id + "/" +
// "True" or "False" twice (install, reinstall): tells the game server about a friendship that came
// through an invitation link, on the holder "SocialRequests". One request is awaited at a time; a
// request without a user id, one arriving while an answer is awaited, and one that is refused or
// gets no answer join the queue (SaveFriendlistRequests), whose first entry is sent on a frame
// without an awaited answer, 30 s after the last failure at the earliest. "added" and
// "already_exists" take the entry out of the queue; "added" also fetches the friends again. A link
// whose requestor was settled so in this run makes no second request (the SDK hands the opening
// link to every new listener).
#include "engine/core/Ref.h"
#include "game/online/FormBase.h"
#include "game/online/FriendRequestData.h"
#include "platform/sdk/Invites.h"

#include <optional>
#include <set>
#include <string>

class FriendRequest : public FormBase
{
public:
    static constexpr const char* formKey = "send_friend_request";
    /// The least time between a failed request and the next send from the queue (unscaled seconds).
    static constexpr double kRetrySeconds = 30.0;
    static constexpr const char* kRequestorKey = "requestor_userid";
    static constexpr const char* kFirstMatchLinkKey = "$first_match_link";
    static constexpr const char* kFirstMatchKey = "$first_match";
    static constexpr const char* kReinstallKey = "$reinstall";
    static constexpr const char* kInviteText = "I can't stopp playing Ravelwick! Get it here [APP_INVITE_URL]";
    static constexpr const char* kInviteSubject = "Check out this app, it's awesome";
    static constexpr const char* kNoStatusError = "Friendlist request failed: no status found. Saving data to JSONs";
    static constexpr const char* kRefusedError = "Friendlist request failed: status failed. Saving data to JSONs";

    /// The component on the holder, made when missing; nullptr while no scene is loaded.
    static FriendRequest* GetInstance();

    /// Listens for the link parameters the invites SDK hands over (again at every call).
    void checkIfPlayerCameFromInvite();
    /// The listener: a first opening through a link with a usable requestor id and both flags
    /// sends or queues its request; any other link makes none.
    void onReferralData(const platform::LinkParameters& parameters);
    static FriendRequestData createNewFriendRequestData(std::string requestorUserId, bool install, bool reinstall);
    /// Sends the request when a user id exists and no answer is awaited; queues it otherwise.
    void createFriendRequest(const FriendRequestData& friendRequestData);
    engine::Routine Request(FriendRequestData friendRequestData);
    /// Sends the queue's first request when it is due (called every frame while the queue is open).
    void handleUnfinishedFriendRequests();
    /// Shows the invite view with createNewInviteContent() when the SDK is ready.
    void startInvitingFriend();
    /// The invitation: the text and subject above, the logo (setting gameLogoUrl), the own user id.
    static platform::InviteContent createNewInviteContent();
    /// "true" or "false" in any letter case, blanks around allowed; none for any other text.
    static std::optional<bool> readFlag(const std::string& text);

    /// The own user id at the last request.
    std::string userId;
    /// The request in flight (the answer belongs to it).
    FriendRequestData _friendRequestData;
    bool waitingForResponseOnFriendRequest = false;

protected:
    std::vector<Parameter> apiParameters() const override;
    void parseResult(const nlohmann::json& answer) override;

private:
    /// The request in flight is queued, no answer is awaited, the queue waits kRetrySeconds.
    void failed();

    /// Unscaled time before which the queue sends nothing.
    double _notBefore = 0.0;
    /// The request in flight was answered with a JSON object.
    bool _answered = false;
    /// Requestors answered "added" or "already_exists" in this run.
    std::set<std::string> _settled;
    static inline engine::Ref<FriendRequest> _instance;
};
