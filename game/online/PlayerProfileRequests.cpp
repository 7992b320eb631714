/*
 * Posts a profile's JSON text to the game server and turns the answer into one call on the scene's
 * controller. Each upload runs as a coroutine that suspends while the request is in flight;
 * parseResult is reached only when the request succeeded and the body is a JSON object.
 */
#include "game/online/PlayerProfileRequests.h"

#include "game/foundation/ServerIdentity.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/PlayerProfileController.h"
#include "game/online/SocialRequests.h"
#include "platform/net/HttpClient.h"

#include <nlohmann/json.hpp>

PlayerProfileRequests* PlayerProfileRequests::GetInstance()
{
    return SocialRequests::component(_instance);
}

void PlayerProfileRequests::createProfileRequest(std::string json)
{
    startRoutine(sendProfileRequest(std::move(json)));
}

// The text is taken by value so that the coroutine frame owns it; a reference could outlive the
// caller's string.
engine::Routine PlayerProfileRequests::sendProfileRequest(std::string json)
{
    if (json.empty())
        co_return;
    const std::vector<Parameter> parameters = apiParameters();
    if (serverUrl().empty() || identityMissing(parameters))
    {
        ZylLogger::Info("No game server or no stored identity: the profile is not uploaded");
        co_return;
    }
    userId = ServerIdentity::userId();
    const std::string secret = secretOf(parameters);
    std::shared_ptr<platform::HttpRequest> request =
        createPostWebRequest(serverUrl() + formKey + parameterString(parameters), std::move(json));
    platform::HttpClient::instance().send(request);
    co_await request;
    if (!request->succeeded())
    {
        // The request's address carries the secret, and a server or transport message may repeat
        // it, so both texts go through masked before they are logged.
        ZylLogger::Error(kUploadFailedError + masked(request->text(), secret) + "=" + masked(request->error(), secret));
        co_return;
    }
    // With exceptions off, a malformed body yields a discarded value, which is not an object, and
    // the answer is dropped without a log line.
    const nlohmann::json answer = nlohmann::json::parse(request->text(), nullptr, false);
    if (answer.is_object())
        parseResult(answer);
}

void PlayerProfileRequests::parseResult(const nlohmann::json& answer)
{
    const auto status = answer.find("status");
    if (status == answer.end())
        return;
    // Looked up when the answer arrives, not when the upload starts, because the scene can change
    // in between.
    PlayerProfileController* owner = controller();
    if (!owner)
    {
        ZylLogger::Info("No PlayerProfileController on Scripts: the profile upload's answer is not kept");
        return;
    }
    // A status that is not a string equals none of these and ends in the error branch.
    if (*status == "added")
        owner->handlePlayerProfileUploaded();
    else if (*status == "updated")
        owner->refreshSocialPanelsAfterSuccessfullProfileUpdate();
    else if (*status == "duplicate_key")
        owner->onNameAlreadyExistsEvent();
    else
        ZylLogger::Error(kUnknownStatusError);
}
