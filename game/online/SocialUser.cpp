#include "game/online/SocialUser.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/foundation/PersistentObject.h"
#include "game/foundation/Service.h"
#include "game/foundation/TutorialSettings.h"
#include "platform/sdk/GameServices.h"

namespace
{
engine::TemplateRegistration g_template(SocialUser::kTemplatePath,
                                        [](engine::GameObject& root) { root.addComponent<SocialUser>(); });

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
    if (!_instance)
        if (engine::GameObject* object = findOrMakePersistentObject(kObjectName, kTemplatePath))
            _instance = object->getComponent<SocialUser>();
    return _instance.get();
}

void SocialUser::Authenticate()
{
    authenticated = false;
    const int attempt = ++_attempt;
    if (TutorialSettings::getInstance().GetInt(kAuthenticateKey, 1) != 1)
        return finish(false);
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
            }
            else
                engine::Log::info("SocialUser: sign-in failed");
            user->finish(result.success);
        });
}

void SocialUser::finish(bool success)
{
    TutorialSettings::getInstance().SetInt(kAuthenticateKey, success ? 1 : 0);
    authenticated = true;
}

void SocialUser::ClearAuthentication()
{
    ++_attempt;
    platform::GameServices::instance().signOut();
    authenticated = false;
    TutorialSettings::getInstance().SetInt(kAuthenticateKey, 0);
}
