/*
 * Requests the friends' profiles and turns the answer into PlayerProfile records for the profile
 * controller. requestAllPlayerProfilesFromFriends() clears hasResult and starts the base class's
 * GET; the answer's text then reaches parseAnswerText(), which unwraps it, reads each element and
 * hands over the complete list. The reload panels poll hasResult, so it is set after the
 * controller has the data. One unreadable friend rejects the whole answer before the controller is
 * touched.
 */
#include "game/online/FriendProfilesRequest.h"

#include "game/foundation/RecordValidator.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/PlayerProfileController.h"
#include "game/online/SocialRequests.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{
// Limits instead of wrapping: 3000000000 becomes 2147483647. Unsigned numbers are compared as
// uint64_t, because a value above the int64_t range would turn negative if read as signed. The
// caller must have checked that the number is an integer.
int32_t toInt32(const nlohmann::ordered_json& number)
{
    constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
    if (number.is_number_unsigned())
        return static_cast<int32_t>(std::min<uint64_t>(number.get<uint64_t>(), kHighest));
    return static_cast<int32_t>(std::clamp<int64_t>(number.get<int64_t>(), kLowest, kHighest));
}
} // namespace

FriendProfilesRequest* FriendProfilesRequest::GetInstance()
{
    return SocialRequests::component(_instance);
}

void FriendProfilesRequest::requestAllPlayerProfilesFromFriends()
{
    userId = ServerIdentity::userId();
    if (userId.empty())
        return;
    // Cleared before the routine starts, so that a poll during the request does not see the result
    // of an earlier one.
    hasResult = false;
    startRoutine(requestVrax(formKey));
}

std::optional<PlayerProfile> FriendProfilesRequest::createNewPlayerPlayerProfile(const nlohmann::ordered_json& element)
{
    if (!element.is_object())
        return std::nullopt;
    if (element.size() != kProfileMembers)
        ZylLogger::Error(kMemberCountError + std::to_string(element.size()));
    if (element.size() < kProfileMembers)
        return std::nullopt;
    // Members are read by position and their keys are ignored. This needs ordered_json, which
    // keeps the order of the text; plain nlohmann::json would sort the members by key. The loop
    // stops at seven without testing for the end, which the size check above makes valid.
    std::vector<const nlohmann::ordered_json*> member;
    for (auto it = element.begin(); member.size() < kProfileMembers; ++it)
        member.push_back(&*it);
    // Positions 2 to 5 are the four cash values; the end iterator at 6 is exclusive. Whole numbers
    // are accepted too, while the portrait index at position 1 must be an integer.
    const bool cashAreNumbers =
        std::all_of(member.begin() + 2, member.begin() + 6, [](const auto* value) { return value->is_number(); });
    if (!member[0]->is_string() || !member[1]->is_number_integer() || !cashAreNumbers || !member[6]->is_string())
        return std::nullopt;
    PlayerProfile profile;
    profile.name = member[0]->get<std::string>();
    profile.pictureIndex = toInt32(*member[1]);
    profile.newYorkIdleCash = member[2]->get<double>();
    profile.chicagoIdleCash = member[3]->get<double>();
    profile.hollywoodIdleCash = member[4]->get<double>();
    profile.lasVegasIdleCash = member[5]->get<double>();
    profile.sceneIdLastUnlockedLocation = member[6]->get<std::string>();
    return profile;
}

std::optional<int32_t> FriendProfilesRequest::getAmountOfPlayersReferred(const nlohmann::ordered_json& element)
{
    if (!element.is_object() || element.empty())
        return std::nullopt;
    if (element.size() > 1)
        ZylLogger::Error(kInvitedCountError);
    // The first member counts whatever its key is; further members are logged and ignored.
    const nlohmann::ordered_json& count = element.begin().value();
    if (!count.is_number_integer())
        return std::nullopt;
    return toInt32(count);
}

// The answer is the array as one JSON string literal: decoded as such, then parsed. Profiles that
// cannot be read change nothing; element 0 without a usable count keeps the count and leaves
// hasResult false.
void FriendProfilesRequest::parseAnswerText(const std::string&, const std::string& text)
{
    // Parsing happens twice: the text "[]" with its quotes first gives the string [] and then an
    // empty array. The false argument makes a syntax error return a discarded value instead of
    // throwing, and an outer value that is no string is marked discarded by hand, so one test
    // covers both.
    const nlohmann::json literal = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::ordered_json list =
        literal.is_string() ? nlohmann::ordered_json::parse(literal.get_ref<const std::string&>(), nullptr, false)
                            : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    if (list.is_discarded())
    {
        ZylLogger::LocalError("The answer of get_friends is no JSON text of JSON; it is not read");
        return;
    }
    // Valid JSON of another shape counts as handled: the stored friends stay as they are, and a
    // waiting panel stops waiting.
    if (!list.is_array())
    {
        hasResult = true;
        return;
    }
    // Friends are collected locally first, so a return from the loop leaves the controller's list
    // unchanged. The loop starts at 1 because element 0 holds the invited count.
    std::vector<PlayerProfile> friends;
    RecordValidator check(formKey);
    for (size_t i = 1; i < list.size(); ++i)
    {
        std::optional<PlayerProfile> profile = createNewPlayerPlayerProfile(list[i]);
        if (!profile)
        {
            ZylLogger::LocalError("Friend " + std::to_string(i) + " of get_friends is no profile; nothing is read");
            return;
        }
        profile->bringIntoRange(check, "friend", "");
        friends.push_back(std::move(*profile));
    }
    // The empty test has to come first, since list is const and indexing past its end is
    // undefined.
    std::optional<int32_t> invited = list.empty() ? std::nullopt : getAmountOfPlayersReferred(list[0]);
    if (invited)
        check.level("playersInvited", *invited, std::numeric_limits<int32_t>::max());
    PlayerProfileController* owner = controller();
    if (!owner)
    {
        ZylLogger::Info("No PlayerProfileController on Scripts: the friends of get_friends are not kept");
        return;
    }
    // List and count are both set before saving, so one save covers them.
    owner->addAllFriends(std::move(friends));
    if (invited)
        owner->setAmountOfInvitedPlayers(*invited);
    owner->saveToJsons();
    hasResult = invited.has_value();
}
