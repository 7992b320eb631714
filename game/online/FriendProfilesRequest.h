#pragma once
// "get_friends" + "/" + user id + "/" + secret: the friends' profiles and the number of players
// this player invited, on the holder "SocialRequests". The server answers a JSON array wrapped as
// one JSON string literal: element 0 is an object whose first member holds the invited count,
// every further element a friend whose seven members are taken by position (name, portrait, the
// idle cash of New York, Chicago, Hollywood and Las Vegas, last unlocked business). A usable
// answer replaces the friend list of the scene's PlayerProfileController.
#include "engine/core/Ref.h"
#include "game/online/PlayerProfile.h"
#include "game/online/ProfileForm.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

class FriendProfilesRequest : public ProfileForm
{
public:
    static constexpr const char* formKey = "get_friends";
    static constexpr size_t kProfileMembers = 7;
    static constexpr const char* kMemberCountError = "Wrong json in results for createNewPlayerPlayerProfile()! "
                                                     "List count = ";
    static constexpr const char* kInvitedCountError = "Wrong json in results!";

    /// The component on the holder, made when missing; nullptr while no scene is loaded.
    static FriendProfilesRequest* GetInstance();

    /// With a user id: hasResult false and the request sent; without one nothing happens.
    void requestAllPlayerProfilesFromFriends();
    /// The last request's answer was handled.
    bool isFriendRequestCompleted() const { return hasResult; }

    /// A friend from an element of the answer; none when it has fewer than seven members or one of
    /// another kind (more than seven: the first seven, and both are logged).
    static std::optional<PlayerProfile> createNewPlayerPlayerProfile(const nlohmann::ordered_json& element);

    std::string userId;
    /// False from the start of a request until its answer has been handled.
    bool hasResult = false;

protected:
    void parseAnswerText(const std::string& formKey, const std::string& text) override;
    /// The answer is read from its text (parseAnswerText), never as an object.
    void parseResult(const nlohmann::json&) override {}

private:
    /// The invited count of element 0; none when it holds no integer member.
    static std::optional<int32_t> getAmountOfPlayersReferred(const nlohmann::ordered_json& element);

    static inline engine::Ref<FriendProfilesRequest> _instance;
};
