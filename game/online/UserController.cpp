/*
 * Checks the stored game account with the server when the component starts, or asks SocialUser for
 * a new account if none is stored, and counts and uploads the play time. The check is a routine
 * that repeats failed requests, and its answer can lead to account creation as well. SocialUser
 * hands a new identity back through SetUserId(), after which update() notices the changed id and
 * refreshes the labels.
 */
#include "game/online/UserController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/ZylLogger.h"
#include "game/online/FormBase.h"
#include "game/online/SocialUser.h"
#include "platform/device/DeviceInfo.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/CrashReporter.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace
{
using Parameter = FormBase::Parameter;
using Part = FormBase::Part;

// The shortest decimal text that reads back as the same double.
std::string decimal(double value)
{
    char buffer[64];
    // std::to_chars ignores the locale, so 90.5 is sent with a point whatever the device's
    // language.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// Reads the identity anew on each call, so an upload after an account change carries the new one.
std::vector<Parameter> identityParameters()
{
    return {{ServerIdentity::userId(), Part::UserId}, {ServerIdentity::secret(), Part::Secret}};
}
} // namespace

std::string UserController::GetSecret()
{
    return ServerIdentity::secret();
}

void UserController::SetUserId(const std::string& newUserId, const std::string& newSecret)
{
    ServerIdentity::set(newUserId, newSecret);
}

void UserController::start()
{
    usersTime = 0.0;
    if (ServerIdentity::stored())
        startRoutine(CheckIfUserIDExists());
    else
        RequestCreateUser();
    showLabels();
}

void UserController::update()
{
    if (!isPaused)
        usersTime += engine::Time::deltaTime();
    // Comparing with the id last shown lets the labels follow an identity that arrives later
    // without setting their text every frame.
    if ((label_userid || label_secret) && ServerIdentity::userId() != _shownUserId)
        showLabels();
}

void UserController::showLabels()
{
    const std::string id = ServerIdentity::userId();
    if (Scene == kMapScene)
    {
        if (label_userid)
            label_userid->setText(kLabelPrefix + id);
        if (label_secret)
            label_secret->setText(kSecretShown);
    }
    else if (Scene == kLoadingScene && !id.empty() && label_userid)
        label_userid->setText(kLabelPrefix + id + " V" + platform::DeviceInfo::appVersion());
    // Recorded even in a scene that shows no id; otherwise update() would call this again each
    // frame.
    _shownUserId = id;
}

// Without a configured server no account can be made: the account object is not made either.
void UserController::RequestCreateUser()
{
    if (FormBase::serverUrl().empty())
        return;
    if (SocialUser* social = SocialUser::Instance())
        social->RequestCreateUser();
}

engine::Routine UserController::CheckIfUserIDExists()
{
    std::vector<Parameter> parameters = identityParameters();
    parameters.push_back({Scene});
    // Built once before the loop, so each try sends the same identity and scene.
    const std::string url = FormBase::serverUrl() + kAppStartKey + FormBase::parameterString(parameters);
    if (FormBase::serverUrl().empty() || FormBase::identityMissing(parameters))
        co_return;
    for (int tries = 1; tries <= kStartTries; ++tries)
    {
        std::shared_ptr<platform::HttpRequest> request = platform::HttpClient::instance().get(url);
        co_await request;
        if (!request->succeeded())
        {
            // The URL contains the secret, which is masked before it reaches the log.
            ZylLogger::LocalError("Error requesting " + FormBase::masked(url, FormBase::secretOf(parameters)) + ": " +
                                  request->error());
            // The next try follows without a pause. When all tries fail the routine just ends, so
            // an unreachable server does not cause a stored account to be replaced.
            continue;
        }
        // An unreadable answer also uses up a try, while a readable status ends the loop whatever
        // it says.
        if (getUserIdFrom_statistic_app_start_JSonAnswer(request->text()))
            co_return;
    }
}

bool UserController::getUserIdFrom_statistic_app_start_JSonAnswer(const std::string& jsonStatusString)
{
    // The last argument turns exceptions off: invalid text gives a discarded value, which fails
    // the is_object() test below.
    const nlohmann::json answer = nlohmann::json::parse(jsonStatusString, nullptr, false);
    if (!answer.is_object() || !answer.contains("status") || !answer["status"].is_string())
        return false;
    const std::string status = answer["status"].get<std::string>();
    if (status != "updated" && status != "added")
    {
        RequestCreateUser();
        // The status was understood, so true stops the retries; another try could request a second
        // creation.
        return true;
    }
    const std::string id = ServerIdentity::userId();
    platform::CrashReporter& reporter = platform::CrashReporter::instance();
    engine::Log::info("User <" + id + "> existiert bereits!");
    engine::Log::info("Crash reporter user id <" + reporter.userId() + "> becomes <" + id + ">");
    reporter.setUserId(id);
    return true;
}

// usersTime is not reset here, so each upload carries the total since start(): 60 and then 90, not
// 60 and then 30.
void UserController::UploadMinutes()
{
    std::vector<Parameter> parameters = identityParameters();
    parameters.push_back({decimal(usersTime)});
    parameters.push_back({Scene});
    if (FormBase::serverUrl().empty() || FormBase::identityMissing(parameters))
        return;
    const std::string url = FormBase::serverUrl() + kAppDurationKey + FormBase::parameterString(parameters);
    auto request = platform::HttpRequest::get(url);
    request->setFlushAtQuit(true);
    // usersTime keeps growing until the answer comes, and the callback may outlive this component,
    // so it holds a copy of the figure that was sent.
    const double spent = usersTime;
    platform::HttpClient::instance().send(request,
                                          [spent](const platform::HttpRequest& done)
                                          {
                                              if (done.succeeded())
                                                  engine::Log::info("Form upload complete! User spent: " +
                                                                    decimal(spent));
                                              else
                                                  engine::Log::info("The play time was not sent: " + done.error());
                                          });
}

void UserController::openInfoPanel()
{
    if (InfoPanel)
        InfoPanel->setActive(true);
}

void UserController::closeInfoPanel()
{
    if (InfoPanel)
        InfoPanel->setActive(false);
}
