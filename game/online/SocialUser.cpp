/*
 * Signs the player in to the platform's game services, has the server create a game account, and
 * links the two. A successful sign-in stores the player id and resets the state that update() then
 * advances: check for an existing pair, wait, send the link request if none was found, wait.
 * Account creation runs beside this as a routine that waits for its form and stores the new
 * identity, which the linking steps read back through ServerIdentity. The settings reach the same
 * component through the provider registered here.
 */
#include "game/online/SocialUser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/PersistentObject.h"
#include "game/foundation/ScriptTexts.h"
#include "game/foundation/ServerIdentity.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "game/online/CheckPlatformSavedForm.h"
#include "game/online/CreateUserForm.h"
#include "game/online/UserController.h"
#include "game/online/UserPlatformGameIdForm.h"
#include "platform/sdk/GameServices.h"

namespace
{
engine::TemplateRegistration g_template(SocialUser::kTemplatePath,
                                        [](engine::GameObject& root)
                                        {
                                            root.addComponent<SocialUser>();
                                            root.addComponent<CheckPlatformSavedForm>();
                                            root.addComponent<UserPlatformGameIdForm>();
                                            root.addComponent<CreateUserForm>();
                                        });

/// The account as the settings ask it: the persistent instance, made on first use.
class SocialSignIn : public ISocialSignIn
{
public:
    bool available() override { return SocialUser::Instance() != nullptr; }
    void Authenticate() override
    {
        if (SocialUser* user = SocialUser::Instance())
            user->Authenticate();
    }
    void ClearAuthentication() override
    {
        if (SocialUser* user = SocialUser::Instance())
            user->ClearAuthentication();
    }
    bool authenticated() override
    {
        SocialUser* user = SocialUser::Instance();
        return user && user->authenticated;
    }
};

const Service<ISocialSignIn>::Provider g_signIn(
    [](ISocialSignIn&) -> ISocialSignIn&
    {
        static SocialSignIn signIn;
        return signIn;
    });
} // namespace

SocialUser* SocialUser::Instance()
{
    // The lookup is skipped once _instance is set. A failed lookup leaves it empty, so the next
    // call tries again.
    if (!_instance)
        if (engine::GameObject* object = findOrMakePersistentObject(kObjectName, kTemplatePath))
            _instance = object->getComponent<SocialUser>();
    return _instance.get();
}

void SocialUser::start()
{
    _checkPlatformSavedForm = gameObject().getComponent<CheckPlatformSavedForm>();
    _userPlatformGameIdForm = gameObject().getComponent<UserPlatformGameIdForm>();
    // RequestCreateUser() may run before start() and fetch this form itself, in which case its
    // result is kept.
    if (!_createUserForm)
        _createUserForm = gameObject().getComponent<CreateUserForm>();
}

void SocialUser::Authenticate()
{
    authenticated = false;
    // The callback holds a copy of this number. With attempt 1 pending, a second call makes
    // _attempt 2, and the answer carrying 1 is dropped. Counting before the settings test makes a
    // call that is refused there outdate earlier attempts too.
    const int attempt = ++_attempt;
    if (TutorialSettings::getInstance().GetInt(kAuthenticateKey, 1) != 1)
        return finish(false);
    // The answer may come after this component is gone, so the callback holds a Ref instead of a
    // plain pointer and gives up when get() returns null.
    engine::Ref<SocialUser> self(this);
    platform::GameServices::instance().authenticate(
        [self, attempt](const platform::SignInResult& result)
        {
            SocialUser* user = self.get();
            if (!user || attempt != user->_attempt)
                return;
            if (result.success)
            {
                user->socialUserId = result.playerId;
                user->userName = result.userName;
                // Linking starts over from the check even if an earlier run had reached
                // NothingToDo, because this sign-in may have brought another player id.
                user->_updateState = State::StartCheckPlatformSavedFormRequest;
            }
            else
                engine::Log::info("SocialUser: sign-in failed");
            user->finish(result.success);
        });
}

// Ends an attempt for both outcomes. As authenticated turns true on failure as well, hasInfos is
// what tells a successful attempt from a failed one.
void SocialUser::finish(bool success)
{
    TutorialSettings::getInstance().SetInt(kAuthenticateKey, success ? 1 : 0);
    hasInfos = success;
    authenticated = true;
}

void SocialUser::ClearAuthentication()
{
    // Outdates a sign-in still under way, so that its late answer cannot store 1 again after the
    // sign-out.
    ++_attempt;
    platform::GameServices::instance().signOut();
    hasInfos = true;
    authenticated = false;
    TutorialSettings::getInstance().SetInt(kAuthenticateKey, 0);
}

std::string SocialUser::getPlatformName() const
{
    return ScriptTexts::Localize(kAndroidPlatformKey);
}

const std::vector<std::string>& SocialUser::getPlatformNames()
{
    if (platformNames.empty())
        platformNames = {ScriptTexts::Localize(kAndroidPlatformKey), ScriptTexts::Localize(kIosPlatformKey)};
    return platformNames;
}

// Account creation.

void SocialUser::RequestCreateUser()
{
    if (!_createUserForm)
        _createUserForm = gameObject().getComponent<CreateUserForm>();
    // While createUser() waits, further calls stop here, so the single form is not asked twice at
    // the same time.
    if (_creating || !_createUserForm)
        return;
    if (_attempt == 0) // a first start signs in, so that the new account gets linked
        Authenticate();
    startRoutine(createUser());
}

// Without a usable answer no identity is stored; the next start of a UserController asks again.
engine::Routine SocialUser::createUser()
{
    _creating = true;
    CreateUserForm& form = *_createUserForm;
    form.Request();
    co_await engine::until([&form] { return form.answerAvailable(); });
    _creating = false;
    if (form.HasResult())
        UserController::SetUserId(form.GetId(), form.GetSecret());
}

// The linking machine.

void SocialUser::update()
{
    // The start steps leave the state unchanged when something they need is absent, which makes
    // update() retry them each frame until a player id and a stored identity exist.
    switch (_updateState)
    {
    case State::StartCheckPlatformSavedFormRequest:
        return startCheck();
    case State::WaitForCheckPlatformSavedFormRequestAnswer:
        return waitForCheck();
    case State::StartUserPlatformGameIdFormRequest:
        return startLink();
    case State::WaitForUserPlatformGameIdFormRequestAnswer:
        // The content of the answer is not looked at: its arrival ends the linking until the next
        // successful sign-in.
        if (_userPlatformGameIdForm && _userPlatformGameIdForm->answerAvailable())
            _updateState = State::NothingToDo;
        return;
    case State::WaitForOldUserWithSameSocialId:
    case State::NothingToDo:
        return;
    }
}

// The request fields are filled before they are tested, so they may hold unusable values when this
// returns false and callers must check the result. A secret of 4 characters gives false, one of 5
// passes.
bool SocialUser::readLinkParameters()
{
    if (socialUserId.empty())
        return false;
    userId4Request = ServerIdentity::userId();
    secret4Request = ServerIdentity::secret();
    platformId4Request = socialUserId;
    platform4Request = getPlatformName();
    return !userId4Request.empty() && secret4Request.size() >= kMinimumSecretLength;
}

void SocialUser::startCheck()
{
    if (!_checkPlatformSavedForm || !readLinkParameters())
        return;
    _checkPlatformSavedForm->Request(userId4Request, secret4Request, platformId4Request, platform4Request);
    _updateState = State::WaitForCheckPlatformSavedFormRequestAnswer;
}

// A pair found for the platform account belongs to this game account (already linked) or to
// another one, which only the restore may take over: either way nothing is linked here.
void SocialUser::waitForCheck()
{
    if (!_checkPlatformSavedForm->answerAvailable())
        return;
    // Both parts must be present. An answer with an id but no secret counts as no pair and goes on
    // to the link request.
    const bool linked = !_checkPlatformSavedForm->GetId().empty() && !_checkPlatformSavedForm->GetSecret().empty();
    if (linked && _checkPlatformSavedForm->GetId() != userId4Request)
        engine::Log::info(
            "SocialUser: the platform account belongs to another game account; it is left to the restore");
    _updateState = linked ? State::NothingToDo : State::StartUserPlatformGameIdFormRequest;
}

// Reads the identity again instead of reusing the values of the check, since createUser() may have
// stored a new one while the answer was awaited.
void SocialUser::startLink()
{
    if (!_userPlatformGameIdForm || !readLinkParameters())
        return;
    _userPlatformGameIdForm->Request(userId4Request, secret4Request, platformId4Request, platform4Request);
    _updateState = State::WaitForUserPlatformGameIdFormRequestAnswer;
}
